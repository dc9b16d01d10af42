#pragma once
// What a reward section tells its window, and what a whole reward window tells its opener.

#include <functional>

namespace game {

enum class EnumRewardResult {
    SKIP = 0,         // the skip button was pressed
    FAIL = 1,         // the advertisement ended without a reward
    NEED_REWARD = 2,  // the advertisement granted its reward
};

using RewardResult = std::function<void(EnumRewardResult)>;

enum class RewardStatus {
    PlayerNeedsReward = 0,
    PlayerRefused = 1,
};

using RewardWindowResult = std::function<void(RewardStatus)>;

}  // namespace game
