/*
 * Registers the boss bar as a window with the shared health bar fields.
 */
#include "screens/boss_health_bar_ui.h"

#include "engine/templates/component_registry.h"

namespace game {

void BossHealthBarUI::RegisterFields() {
    auto bar = RegisterWindow<BossHealthBarUI>("BossHealthBarUI");
    RegisterSharedFields(bar);
}

}  // namespace game
