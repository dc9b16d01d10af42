/*
 * Holds one optional entry time, written by the NetTime listener, by loading and by ResetTime, and
 * measures the time away from it.
 */
#include "rewards/offline_reward.h"

namespace game {

OfflineReward::OfflineReward(std::shared_ptr<const ConfOfflineReward> config)
    : _config(std::move(config)), netTime_(_lastEntryTime) {}

TimeSpan OfflineReward::CalculateOfflineTime() const {
    return _lastEntryTime ? NetTime::Instance()->Time() - *_lastEntryTime : TimeSpan::zero();
}

bool OfflineReward::TryGetReward(ConfRewardItem&) { return false; }

void OfflineReward::ResetTime() { _lastEntryTime = NetTime::Instance()->Time(); }

void OfflineReward::Load(const DataGame& data) {
    const std::string& saved = data.timeRewards.offline.lastEntryTime;
    if (saved.empty()) {
        // A save without an entry time counts the time away from now, so it starts at zero.
        ResetTime();
    } else {
        _lastEntryTime = ParseSavedTime(saved);
    }
}

void OfflineReward::Save(DataGame& data) {
    // An unknown entry time is stored as empty text, which Load reads as a fresh start.
    data.timeRewards.offline.lastEntryTime = _lastEntryTime ? FormatSavedTime(*_lastEntryTime) : std::string();
}

}  // namespace game
