/*
 * Decides which calendar day is due and when the next one will be, from a day index and two saved
 * times. TryGetReward only hands out the item; the day advances in MarkTaken, so the caller must
 * pay first and then call it. _enterTime is supplied through netTime_, while ResetTime reads the
 * current network time itself.
 */
#include "rewards/daily_reward.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "market/inventory.h"
#include "rewards/time_texts.h"
#include "save/save.h"
#include "util/date_extensions.h"

namespace game {

namespace {

constexpr TimeSpan kRewardPeriod = std::chrono::hours(24);
constexpr double kSecondsPerDay = 86400;

}  // namespace

// netTime_ is given _enterTime, so _enterTime has to stay declared before it in the class.
DailyReward::DailyReward(std::shared_ptr<const ConfDailyReward> rewards)
    : _rewards(std::move(rewards)), netTime_(_enterTime) {}

int32_t DailyReward::DaysCount() const { return _rewards->days ? static_cast<int32_t>(_rewards->days->size()) : 0; }

bool DailyReward::HasRewardNotReceived() const {
    // The first day is due whatever the next reward time says, even right after a reset has moved
    // that time 24 hours ahead.
    return (_enterTime && *_enterTime >= _nextRewardTime) || DayIndex <= 0;
}

bool DailyReward::RewardIsWasted() const {
    // A reward taken on Monday at noon makes the next due on Tuesday at noon; entering up to and
    // including Wednesday noon keeps the streak, and any later loses it.
    return _enterTime && ToStamp(*_enterTime) - ToStamp(_nextRewardTime) > kSecondsPerDay;
}

// The returned reference points into the shared config, so it must not outlive that config.
const ConfRewardItem& DailyReward::GetItemForTheDay(int32_t day) const {
    if (day < 0 || day >= DaysCount()) {
        throw std::out_of_range("day: " + std::to_string(day) + " of a calendar of " + std::to_string(DaysCount()));
    }
    const ConfDailyRewardItemsCollection& items = (*_rewards->days)[static_cast<std::size_t>(day)].items;
    if (items.uniqueItems) {
        for (const ConfRewardItem& unique : *items.uniqueItems) {
            if (!Save::Inventory().IsPurchasedItem(unique.item.protoId)) return unique;
        }
    }
    return items.reserveItem;
}

bool DailyReward::TryGetReward(ConfRewardItem& item) {
    // Tested first, because a wasted entry also counts as due. The reset leaves item untouched,
    // and the next call can then hand out the first day.
    if (RewardIsWasted()) {
        DayIndex = 0;
        ResetTime();
        return false;
    }
    if (!HasRewardNotReceived()) return false;
    item = GetItemForTheDay(DayIndex);
    return true;
}

void DailyReward::ResetTime() {
    _lastEntryTime = NetTime::Instance()->Time();
    _nextRewardTime = _lastEntryTime + kRewardPeriod;
}

// With seven days, index 5 goes to 6 and 6 stays 6; an empty calendar stays at 0.
void DailyReward::MarkTaken() {
    // The calendar stays on its last day once it gets there, one reward a day.
    DayIndex = std::min(DayIndex + 1, std::max(DaysCount() - 1, 0));
    ResetTime();
}

void DailyReward::ResetReward() {
    DayIndex = 0;
    ResetTime();
}

void DailyReward::Load(const DataGame& data) {
    const DataDailyReward& saved = data.timeRewards.daily;
    // Without a saved entry time the day index is kept and the 24 hours start now.
    if (saved.lastEntryTime.empty()) {
        DayIndex = static_cast<int32_t>(saved.dayIndex);
        ResetTime();
        return;
    }
    // Both read before anything changes, so a damaged text leaves the calendar as it was.
    const DateTime lastEntry = ParseSavedTime(saved.lastEntryTime);
    const DateTime nextReward = ParseSavedTime(saved.nextRewardTime);
    DayIndex = static_cast<int32_t>(saved.dayIndex);
    _lastEntryTime = lastEntry;
    _nextRewardTime = nextReward;
}

void DailyReward::Save(DataGame& data) {
    DataDailyReward& saved = data.timeRewards.daily;
    saved.dayIndex = static_cast<uint32_t>(DayIndex);
    saved.lastEntryTime = FormatSavedTime(_lastEntryTime);
    saved.nextRewardTime = FormatSavedTime(_nextRewardTime);
}

}  // namespace game
