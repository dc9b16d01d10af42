/*
 * Registers the section for templates with a link to a RewardTimerButton, the type whose
 * multiplier Power passes on.
 */
#include "rewards/timer_reward_buttons_section.h"

#include "engine/templates/component_registry.h"

namespace game {

void TimerRewardButtonsSection::RegisterFields() {
    auto section = engine::ComponentRegistry::Register<TimerRewardButtonsSection>("TimerRewardButtonsSection");
    RegisterSharedFields(section).Field("_rewardButton", &TimerRewardButtonsSection::_rewardButton);
}

}  // namespace game
