#pragma once
// A reward section whose reward button carries the falling multiplier.

#include "rewards/base_reward_section.h"
#include "rewards/reward_timer_button.h"

namespace game {

class TimerRewardButtonsSection : public BaseRewardSection {
public:
    static void RegisterFields();

    RewardButton* GetRewardButton() const override { return _rewardButton.Get(); }
    int Power() const { return _rewardButton ? _rewardButton->Power() : 0; }

    engine::Ref<RewardTimerButton> _rewardButton;
};

}  // namespace game
