#pragma once
// The offline reward's clock: the time the player last entered the game, so that the
// time away can be measured. It grants nothing by itself; the offline window is given
// its coin amount by whoever opens it.

#include <memory>
#include <optional>

#include "rewards/i_time_reward.h"
#include "rewards/net_time.h"
#include "rewards/time_texts.h"
#include "util/date_time.h"

namespace game {

class OfflineReward final : public ITimeReward {
public:
    // Follows NetTime's availability from now on (NetTime is made if it does not exist).
    explicit OfflineReward(std::shared_ptr<const ConfOfflineReward> config);
    OfflineReward(const OfflineReward&) = delete;
    OfflineReward& operator=(const OfflineReward&) = delete;

    bool IsAvailable() const override { return _lastEntryTime.has_value(); }
    // Network time since the last entry; zero when there is none.
    TimeSpan CalculateOfflineTime() const;
    bool TryGetReward(ConfRewardItem& item) override;
    void ResetTime();

    const std::optional<DateTime>& LastEntryTime() const { return _lastEntryTime; }
    const ConfOfflineReward& Config() const { return *_config; }

    // Throws std::invalid_argument naming a saved time that does not read.
    void Load(const DataGame& data) override;
    void Save(DataGame& data) override;

private:
    std::shared_ptr<const ConfOfflineReward> _config;
    std::optional<DateTime> _lastEntryTime;
    // Last, so that it stops listening before the rest goes.
    NetTimeListener netTime_;
};

}  // namespace game
