/*
 * Pays out the coins earned while away, then closes the window. OnShowWith stores the amount and
 * starts the button section, whose result comes back through the handler set in OnInit. A skip or
 * a granted video goes through AddCoins and then PreCloseRoutine, while a failed video only
 * restarts the section and leaves the window open. AddCoins updates the inventory and calls for a
 * save before the shower starts, so the animation only shows what has already been paid.
 */
#include "rewards/offline_window.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "app/g.h"
#include "engine/templates/component_registry.h"
#include "generated/enum_helper.h"
#include "loot/coins_counter_window.h"
#include "market/inventory.h"
#include "rewards/reward_room_exit.h"
#include "save/save.h"
#include "services/product_statistics.h"
#include "ui/windows_controller.h"
#include "util/error.h"

namespace game {

void OfflineWindow::OnInit() {
    Error::Verify(static_cast<bool>(_rewardButtons), "OfflineWindow needs its _rewardButtons.");
    _rewardButtons->SetCallback([this](EnumRewardResult result) { OnRewardSectionResult(result); });
}

void OfflineWindow::OnShowWith(int amount) {
    _closing = false;
    _rewardButtons->Show();
    _rewardButtons->Begin();
    if (CoinsCounterWindow* counter = G::Instance()->Windows()->ShowWindow<CoinsCounterWindow>()) {
        counter->SyncCoinsCounterWithSave();
    }
    _bonusAmount = std::max(amount, 0);
    if (_coinsEarn) _coinsEarn->SetText(std::to_string(_bonusAmount));
}

void OfflineWindow::OnRewardSectionResult(EnumRewardResult result) {
    // A result that arrives once closing has begun is dropped, or the bonus would be paid again.
    if (_closing) return;
    switch (result) {
        case EnumRewardResult::SKIP:
            AddCoins(1);
            StartRoutine(PreCloseRoutine());
            return;
        case EnumRewardResult::NEED_REWARD:
            // The multiplier is read when the result arrives: an amount of 250 with Power at 4
            // adds 1000 coins.
            AddCoins(_rewardButtons->Power());
            StartRoutine(PreCloseRoutine());
            return;
        case EnumRewardResult::FAIL:
            _rewardButtons->Begin();
            return;
    }
    throw std::out_of_range("result");
}

void OfflineWindow::AddCoins(int multiplier) {
    const int coins = std::max(multiplier, 0) * _bonusAmount;
    const uint32_t coinId = EnumHelper::IdFromConsumableType(EnumConsumable::COIN);
    ProductStatistics::ResourcesEvent(EnumProductResourcesFlow::SOURCES, "gold", static_cast<float>(coins), "offline",
                                      std::to_string(coinId));
    Save::Inventory().AddConsumableItem(EnumConsumable::COIN, static_cast<uint32_t>(coins));
    G::Instance()->SaveGameState();
}

engine::Routine OfflineWindow::PreCloseRoutine() {
    _closing = true;
    _rewardButtons->Hide();
    co_await RewardRoomExit::CoinShower(*this);
    Close();
}

void OfflineWindow::RegisterFields() {
    RegisterWindow<OfflineWindow>("OfflineWindow")
        .Field("_rewardButtons", &OfflineWindow::_rewardButtons)
        .Field("_coinsEarn", &OfflineWindow::_coinsEarn);
}

}  // namespace game
