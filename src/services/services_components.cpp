/*
 * Registers the sound recipe decoder, then the fields of SoundsManager.
 */
#include "services/services_components.h"

#include "services/sound_recipe.h"
#include "services/sounds_manager.h"

namespace game {

void RegisterServicesComponents() {
    RegisterSoundRecipeDecoder();
    SoundsManager::RegisterFields();
}

}  // namespace game
