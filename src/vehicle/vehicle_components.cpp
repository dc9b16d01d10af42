#include "vehicle/vehicle_components.h"

#include "vehicle/health_component.h"
#include "vehicle/player_control.h"
#include "vehicle/sky_limiter.h"
#include "vehicle/timed_destroy.h"
#include "vehicle/track_builder.h"
#include "vehicle/track_form_switch.h"
#include "vehicle/vehicle_sounds.h"
#include "vehicle/win_or_lose.h"

namespace game {

void RegisterVehicleComponents() {
    HealthComponent::RegisterFields();
    TrackBuilder::RegisterFields();
    TrackFormSwitch::RegisterFields();
    PlayerControl::RegisterFields();
    SkyLimiter::RegisterFields();
    TimedDestroy::RegisterFields();
    VehicleSounds::RegisterFields();
    WinOrLose::RegisterFields();
}

}  // namespace game
