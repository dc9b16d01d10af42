#pragma once
// The two time rewards, reached from anywhere: placeholders until start-up loads their
// configs, then the daily calendar and the offline clock. The placeholders stay alive for
// the whole run, since the save manager may have been handed them before the load.

#include "rewards/i_time_reward.h"
#include "util/loading.h"

namespace game {

class DailyReward;

class TimeRewards final : public ILoading {
public:
    static ITimeReward& Offline();
    static ITimeReward& Daily();
    // The loaded calendar; null while the placeholder stands.
    static DailyReward* LiveDaily();

    // Makes both rewards over "@time_rewards/offline_reward" and
    // "@time_rewards/daily_reward" of the service root's configs, then waits one frame.
    // engine::NullReferenceException "Not found config for offline reward." when either
    // config is missing; the placeholders then stay.
    engine::Routine Load() override;

    // Back to the placeholders (for tests).
    static void Reset();
};

}  // namespace game
