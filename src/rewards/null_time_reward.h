#pragma once
// The stand-in for a time reward until its config is loaded: never available, never
// gives anything, keeps nothing in the save.

#include "rewards/i_time_reward.h"

namespace game {

class NullTimeReward final : public ITimeReward {
public:
    bool IsAvailable() const override { return false; }
    bool TryGetReward(ConfRewardItem&) override { return false; }
    void Load(const DataGame&) override {}
    void Save(DataGame&) override {}
};

}  // namespace game
