/*
 * Gathers the registration of the vehicle and track components in one call, which runs each
 * class's own RegisterFields in turn. A component added to this group needs its header included
 * above and its line in the function below.
 */
#include "vehicle/vehicle_components.h"

#include "vehicle/car_activate.h"
#include "vehicle/destroctuble_objects.h"
#include "vehicle/destructible_wall.h"
#include "vehicle/ground_system.h"
#include "vehicle/health_component.h"
#include "vehicle/helicopter_mine.h"
#include "vehicle/helicopter_preview.h"
#include "vehicle/helicopter_rocket.h"
#include "vehicle/hitobjects.h"
#include "vehicle/mine.h"
#include "vehicle/moving_container.h"
#include "vehicle/moving_stones.h"
#include "vehicle/player_control.h"
#include "vehicle/sky_limiter.h"
#include "vehicle/steer_triggers.h"
#include "vehicle/stormy.h"
#include "vehicle/timed_destroy.h"
#include "vehicle/track_builder.h"
#include "vehicle/track_form_switch.h"
#include "vehicle/track_run_on.h"
#include "vehicle/vehicle_sounds.h"
#include "vehicle/win_or_lose.h"

namespace game {

void RegisterVehicleComponents() {
    HealthComponent::RegisterFields();
    TrackBuilder::RegisterFields();
    TrackFormSwitch::RegisterFields();
    // Registers _player, _buildAhead and _keepBehind; the end position and the count of laid
    // pieces are running state that Start and LayNextPiece keep, so they are not template fields.
    TrackRunOn::RegisterFields();
    PlayerControl::RegisterFields();
    SkyLimiter::RegisterFields();
    TimedDestroy::RegisterFields();
    // The four fields registered here live in the VehicleSoundsFields base, apart from the running
    // state, which is why copying a VehicleSounds carries the settings over and starts its levels
    // at zero.
    VehicleSounds::RegisterFields();
    WinOrLose::RegisterFields();
    Mine::RegisterFields();
    DisableColliderOnCollide::RegisterFields();
    DestructibleWall::RegisterFields();
    DestroctubleObjects::RegisterFields();
    Hitobjects::RegisterFields();
    CarActivate::RegisterFields();
    ContainerTriger::RegisterFields();
    ContainerMove::RegisterFields();
    MovingStones::RegisterFields();
    ChangeSpeed::RegisterFields();
    TrigChangeRot::RegisterFields();
    HelicopterRocket::RegisterFields();
    HelicopterPreview::RegisterFields();
    Stormy::RegisterFields();
    GroundSystem::RegisterFields();
    HelicopterMine::RegisterFields();
}

}  // namespace game
