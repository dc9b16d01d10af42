/*
 * Registers the section for templates, adding a link to a plain RewardButton to the fields shared
 * by sections.
 */
#include "rewards/reward_buttons_section.h"

#include "engine/templates/component_registry.h"

namespace game {

void RewardButtonsSection::RegisterFields() {
    auto section = engine::ComponentRegistry::Register<RewardButtonsSection>("RewardButtonsSection");
    RegisterSharedFields(section).Field("_rewardButton", &RewardButtonsSection::_rewardButton);
}

}  // namespace game
