/*
 * Runs a won level's way to the next one. OnShowed settles the session's coin tally, then either
 * lets the level-reward bar run under a polling routine or goes straight to the buttons; both
 * paths meet in BeginRewardButtons. The section answers through the callback set in OnInit, and an
 * accepted result changes the tally, banks it and starts PrePlayRoutine. The session holds the
 * tally throughout, so each step reads it again from there.
 */
#include "screens/win_window.h"

#include <functional>
#include <stdexcept>

#include "app/buff_effects.h"
#include "app/g.h"
#include "app/level.h"
#include "app/game_loop.h"
#include "app/session.h"
#include "engine/templates/component_registry.h"
#include "loot/coins_counter_window.h"
#include "market/inventory.h"
#include "save/save.h"
#include "services/ads.h"
#include "ui/windows_controller.h"
#include "util/error.h"
#include "util/format.h"

namespace game {

void WinWindow::OnInit() {
    // Checked once here because later code uses this section without a null test, unlike the other
    // four references.
    Error::Verify(static_cast<bool>(_rewardButtonsSection), "WinWindow needs its _rewardButtonsSection.");
    _rewardButtonsSection->SetCallback([this](EnumRewardResult result) { OnRewardSectionResult(result); });
}

void WinWindow::WriteCounter(int coins) {
    if (_counter) _counter->SetText(Format("+{0}", coins));
}

void WinWindow::OnShowed() {
    Session* session = G::Instance()->Game()->Session();
    // Added before the counter is written, so the player sees the bonus included: 40 earned and a
    // bonus of 10 show as +50.
    session->AddEarnedCoins(MagnetBonusCoins(session->EarnedCoins()));
    WriteCounter(session->EarnedCoins());
    // Without a level this is false and the race subtitle is used.
    const bool bossDown = session->Level() && session->Level()->Type() == LevelType::BOSS;
    if (_subtitle) _subtitle->SetTerm(bossDown ? BOSS_SUBTITLE : RACE_SUBTITLE);
    if (_levelRewardSection) _levelRewardSection->Init(kLevelRewardsAlias);
    Ads::ShowInterstitial("win");
    const bool earning = _levelRewardSection && _levelRewardSection->HasReward();
    if (_decoration) _decoration->SetActive(!earning);
    if (earning) {
        _levelRewardSection->Show();
        _levelRewardSection->ChangeProgress(true);
        _rewardButtonsSection->Hide();
        // The predicate holds its own reference: if the section is destroyed meanwhile, the test
        // turns false and the wait ends.
        engine::Ref<LevelRewardSection> section = _levelRewardSection.Get();
        StartRoutine(ActionAfterCondition([section] { return section && section->IsWorking(); }));
        // The routine brings up the buttons later; going on from here would hide the bar just
        // started.
        return;
    }
    if (_levelRewardSection) _levelRewardSection->Hide();
    BeginRewardButtons();
}

// Taking the predicate by value keeps it in the coroutine's frame across the waits. If it is false
// at once, no frame is spent.
engine::Routine WinWindow::ActionAfterCondition(std::function<bool()> predicate) {
    while (predicate()) co_await engine::NextFrame{};
    BeginRewardButtons();
}

void WinWindow::BeginRewardButtons() {
    // Shown at every win, since the way on must be there each time.
    _rewardButtonsSection->Show();
    _rewardButtonsSection->Begin();
    _rewardButtonsSection->HideRewardButton();
}

void WinWindow::OnRewardSectionResult(EnumRewardResult result) {
    switch (result) {
        case EnumRewardResult::SKIP:
        case EnumRewardResult::NEED_REWARD: {
            Session* session = G::Instance()->Game()->Session();
            // Adding the tally to itself doubles it: 50 becomes 100, which is then shown and
            // banked.
            session->AddEarnedCoins(session->EarnedCoins());
            WriteCounter(session->EarnedCoins());
            BankLevelCoins(session->EarnedCoins());
            StartRoutine(PrePlayRoutine());
            return;
        }
        case EnumRewardResult::FAIL:
            _rewardButtonsSection->Begin();
            return;
    }
    // Reached only by a value without a case above, since each case returns.
    throw std::out_of_range("result");
}

void WinWindow::BankLevelCoins(int coins) {
    // Also guards the cast below: -1 would turn into 4294967295 coins.
    if (coins <= 0) return;
    Save::Inventory().AddConsumableItem(EnumConsumable::COIN, static_cast<uint32_t>(coins));
    G::Instance()->SaveGameState();
}

engine::Routine WinWindow::PrePlayRoutine() {
    _rewardButtonsSection->Hide();
    WindowsController* windows = G::Instance()->Windows();
    // The coins were banked before this routine was started, so the counter syncs with a save that
    // already includes them.
    if (CoinsCounterWindow* counter = windows->GetOrCreateWindow<CoinsCounterWindow>()) {
        counter->Show();
        counter->SyncCoinsCounterWithSave();
    }
    co_await engine::NextFrame{};
    windows->HideVisibleStack();
    G::Instance()->Game()->CreateLevel();
}

void WinWindow::RegisterFields() {
    RegisterWindow<WinWindow>("WinWindow")
        .Field("_levelRewardSection", &WinWindow::_levelRewardSection)
        .Field("_rewardButtonsSection", &WinWindow::_rewardButtonsSection)
        .Field("_decoration", &WinWindow::_decoration)
        .Field("_counter", &WinWindow::_counter)
        .Field("_subtitle", &WinWindow::_subtitle);
}

}  // namespace game
