#include "startup/game_components.h"

#include "app/level_components.h"
#include "app/loader_components.h"
#include "camera/camera_components.h"
#include "engine/templates/component_registry.h"
#include "screens/screen_components.h"
#include "services/services_components.h"
#include "ui/ui_window_components.h"
#include "vehicle/health_component.h"
#include "vehicle/track_components.h"
#include "vehicle/vehicle_components.h"

namespace game {

void RegisterGameComponents() {
    engine::ComponentRegistry::Register<HealthComponent>("HealthComponent")
        .Field("_maxHealth", &HealthComponent::_maxHealth)
        .Field("_regenerationPerSecond", &HealthComponent::_regenerationPerSecond);
    RegisterUiWindowComponents();
    RegisterLevelComponents();
    RegisterServicesComponents();
    RegisterCameraComponents();
    RegisterTrackComponents();
    RegisterLoaderComponents();
    RegisterVehicleComponents();
    RegisterScreenComponents();
}

}  // namespace game
