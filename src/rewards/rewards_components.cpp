#include "rewards/rewards_components.h"

#include "rewards/reward_button.h"
#include "rewards/reward_buttons_section.h"
#include "rewards/reward_timer_button.h"
#include "rewards/skip_button.h"
#include "rewards/timer_reward_buttons_section.h"

namespace game {

void RegisterRewardComponents() {
    SkipButton::RegisterFields();
    RewardButton::RegisterFields();
    RewardTimerButton::RegisterFields();
    RewardButtonsSection::RegisterFields();
    TimerRewardButtonsSection::RegisterFields();
}

}  // namespace game
