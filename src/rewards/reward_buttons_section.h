#pragma once
// A reward section with a plain reward button.

#include "rewards/base_reward_section.h"

namespace game {

class RewardButtonsSection : public BaseRewardSection {
public:
    static void RegisterFields();

    RewardButton* GetRewardButton() const override { return _rewardButton.Get(); }

    engine::Ref<RewardButton> _rewardButton;
};

}  // namespace game
