#pragma once
// The daily reward calendar: one reward per day, in config order. A day's reward is due
// once the time the player entered the game (the network-corrected time taken when the
// server's time became known) reaches the next reward time; entering more than a day
// after it loses the streak and starts again at the first day. Before the network time
// is known only the first day is due.

#include <cstdint>
#include <memory>
#include <optional>

#include "rewards/i_time_reward.h"
#include "rewards/net_time.h"
#include "util/date_time.h"

namespace game {

class DailyReward final : public ITimeReward {
public:
    // Follows NetTime's availability from now on (NetTime is made if it does not exist).
    explicit DailyReward(std::shared_ptr<const ConfDailyReward> rewards);
    DailyReward(const DailyReward&) = delete;
    DailyReward& operator=(const DailyReward&) = delete;

    int32_t DaysCount() const;
    int32_t DayIndex = 0;

    bool IsAvailable() const override { return _enterTime.has_value(); }
    bool HasRewardNotReceived() const;
    bool RewardIsWasted() const;
    // The first of the day's unique items the player does not own, else its reserve
    // item. std::out_of_range naming "day" outside the calendar.
    const ConfRewardItem& GetItemForTheDay(int32_t day) const;
    // A wasted streak goes back to the first day and answers false; a due day outside
    // the calendar is GetItemForTheDay's std::out_of_range.
    bool TryGetReward(ConfRewardItem& item) override;

    void ResetTime();
    void ResetReward();
    // After the day's reward is paid: the next day is due 24 h from now.
    void MarkTaken();

    const DateTime& LastEntryTime() const { return _lastEntryTime; }
    const DateTime& NextRewardTime() const { return _nextRewardTime; }

    // Throws std::invalid_argument naming a saved time that does not read.
    void Load(const DataGame& data) override;
    void Save(DataGame& data) override;

private:
    std::shared_ptr<const ConfDailyReward> _rewards;
    DateTime _lastEntryTime;
    DateTime _nextRewardTime;
    std::optional<DateTime> _enterTime;
    // Last, so that it stops listening before the rest goes.
    NetTimeListener netTime_;
};

}  // namespace game
