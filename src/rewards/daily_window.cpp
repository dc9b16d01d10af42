/*
 * Runs the daily calendar from opening to close. Opening works out whether today's reward is due,
 * prepares the reward section and fills the grid; the section's result comes back through a
 * callback, which grants the item and starts the closing routine. _rewardDue is settled at opening
 * and steers the cells, the grant and the coin shower alike. _closing makes results that arrive
 * during the closing routine have no effect.
 */
#include "rewards/daily_window.h"

#include <stdexcept>
#include <string>

#include "app/g.h"
#include "engine/resources/resources.h"
#include "engine/templates/component_registry.h"
#include "loot/coins_counter_window.h"
#include "market/inventory.h"
#include "rewards/reward_room_exit.h"
#include "rewards/room_grid.h"
#include "save/save.h"
#include "ui/localized_text.h"
#include "ui/windows_controller.h"

namespace game {

void DailyWindow::OnShowWith(DailyReward* dailyReward) {
    _dailyReward = dailyReward;
    _closing = false;
    _powerAmount = 1;
    if (!_dailyReward || !_rewardSection) return;
    _rewardDue = _dailyReward->HasRewardNotReceived() && !_dailyReward->RewardIsWasted();
    // The day's item is looked up only when a reward is due; otherwise the power stays at 1 and
    // the reward button is hidden.
    _canPowerAmount = _rewardDue && _dailyReward->GetItemForTheDay(_dailyReward->DayIndex).canMultiplie;
    _rewardSection->Show();
    // Started here, or its advertisement button would never load and the skip would
    // show at once.
    _rewardSection->Begin();
    if (!_canPowerAmount) _rewardSection->HideRewardButton();
    _rewardSection->SetCallback([this](EnumRewardResult result) { OnRewardSectionResult(result); });
    if (_status) {
        _status->gameObject()->SetActive(!_rewardDue);
        _status->SetText(Translate("DailyComeBack"));
    }
    FillGrid();
}

void DailyWindow::FillGrid() {
    if (!_viewPrefab) return;
    const int today = _dailyReward->DayIndex;
    _todayReward = {};
    FillRoomGrid({_row1.Get(), _row2.Get(), _row3.Get()}, *_viewPrefab, [this, today](engine::GameObject& copy, int day) {
        // The bound is tested before the item lookup: a calendar of 7 days has indices 0 to 6, and
        // index 7 answers false.
        if (day >= _dailyReward->DaysCount()) return false;
        auto* cell = copy.GetComponent<DailyRewardView>();
        if (!cell) return true;
        const ConfRewardItem& item = _dailyReward->GetItemForTheDay(day);
        // Days to come show their number; today and the days behind say so.
        const std::string label = day > today    ? TranslateWith("DayNumber", std::to_string(day + 1))
                                  : day == today ? Translate("Today")
                                                 : Translate("Earned");
        cell->SetItemView(label, engine::Resources::Load<engine::Sprite>(item.iconPath));
        // With today at index 2 and nothing due, cells 0 to 2 get the received view; with a reward
        // due, only 0 and 1 do.
        if (day < today || (day == today && !_rewardDue)) cell->SetReceivedView();
        if (day == today) {
            _todayReward = cell;
            if (_rewardDue) cell->SetNewView();
        }
        // Follows the received and new views, so on the final day this background is the last one
        // asked for.
        if (day + 1 == _dailyReward->DaysCount()) cell->ChangeBackground(DailyRewardView::BackgroundEnum::LAST_DAY);
        return true;
    });
}

void DailyWindow::OnRewardSectionResult(EnumRewardResult result) {
    if (_closing) return;
    switch (result) {
        case EnumRewardResult::SKIP:
        case EnumRewardResult::FAIL:
            TakeReward();
            StartRoutine(PreCloseRoutine());
            return;
        case EnumRewardResult::NEED_REWARD:
            G::Instance()->Windows()->ShowWindow<CoinsCounterWindow>();
            // A power of 3 turns an item amount of 50 into 150 in TakeReward; an item that cannot
            // be multiplied is granted once.
            _powerAmount = _canPowerAmount ? _rewardSection->Power() : 1;
            TakeReward();
            StartRoutine(PreCloseRoutine());
            return;
    }
    throw std::out_of_range("result");
}

void DailyWindow::TakeReward() {
    ConfRewardItem item;
    if (!_rewardDue || !_dailyReward || !_dailyReward->TryGetReward(item)) return;
    Save::Inventory().AddPurchaseItem(item.item.protoId, item.item.amount * static_cast<uint32_t>(_powerAmount));
    // Marked before the save, so that the saved state holds both the item and the day as taken.
    _dailyReward->MarkTaken();
    G::Instance()->SaveGameState();
}

engine::Routine DailyWindow::PreCloseRoutine() {
    _closing = true;
    if (_todayReward) _todayReward->ChangeBackground(DailyRewardView::BackgroundEnum::RECEIVED);
    co_await engine::NextFrame{};
    // TakeReward leaves _rewardDue set, so it still tells here whether this opening had a reward
    // to give.
    if (_isCoinsReward && _rewardDue) {
        _rewardSection->Hide();
        if (_title) _title->SetActive(false);
        co_await RewardRoomExit::CoinShower(*this);
    }
    Close();
}

void DailyWindow::RegisterFields() {
    RegisterWindow<DailyWindow>("DailyWindow")
        .Field("_rewardSection", &DailyWindow::_rewardSection)
        .Field("_viewPrefab", &DailyWindow::_viewPrefab)
        .Field("_title", &DailyWindow::_title)
        .Field("_status", &DailyWindow::_status)
        .Field("_row1", &DailyWindow::_row1)
        .Field("_row2", &DailyWindow::_row2)
        .Field("_row3", &DailyWindow::_row3)
        .Field("_isCoinsReward", &DailyWindow::_isCoinsReward);
}

}  // namespace game
