/*
 * Registers what the sound bank needs to load: the recipe decoder for its clips and the
 * component's template field.
 */
#include "services/services_components.h"

#include "engine/templates/component_registry.h"
#include "services/sound_recipe.h"
#include "services/sounds_manager.h"

namespace game {

void RegisterServicesComponents() {
    RegisterSoundRecipeDecoder();
    engine::ComponentRegistry::Register<SoundsManager>("SoundsManager").Field("sounds", &SoundsManager::sounds);
}

}  // namespace game
