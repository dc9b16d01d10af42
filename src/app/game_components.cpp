/*
 * Makes component types and their fields known to the registry under fixed names, the health
 * component here and the rest through RegisterLevelComponents.
 */
#include "app/game_components.h"

#include "app/level_components.h"
#include "engine/templates/component_registry.h"
#include "vehicle/health_component.h"

namespace game {

void RegisterGameComponents() {
    engine::ComponentRegistry::Register<HealthComponent>("HealthComponent")
        .Field("_maxHealth", &HealthComponent::_maxHealth)
        .Field("_regenerationPerSecond", &HealthComponent::_regenerationPerSecond);
    RegisterLevelComponents();
}

}  // namespace game
