#include "vehicle/vehicle_components.h"

#include "engine/render/particle_system.h"
#include "engine/render/trail_renderer.h"
#include "engine/templates/component_registry.h"
#include "vehicle/player_control.h"
#include "vehicle/sky_limiter.h"
#include "vehicle/timed_destroy.h"
#include "vehicle/vehicle_sounds.h"

namespace game {

void RegisterVehicleComponents() {
    using PC = PlayerControl;
    engine::ComponentRegistry::Register<PC>("PlayerControl")
        .Field("objects", &PC::objects)
        .Field("_poof", &PC::_poof)
        .Field("_crater", &PC::_crater)
        .Field("_planeTrail", &PC::_planeTrail)
        .Field("_carTrail", &PC::_carTrail)
        .Field("_drillFx", &PC::_drillFx)
        .Field("nitroReady", &PC::nitroReady)
        .Field("maxDegree", &PC::maxDegree)
        .Field("_forcetTime", &PC::_forcetTime)
        .Field("_hitEffect", &PC::_hitEffect)
        .Field("timerForNitro", &PC::timerForNitro)
        .Field("carSpeed", &PC::carSpeed)
        .Field("drillSpeed", &PC::drillSpeed)
        .Field("planeSpeed", &PC::planeSpeed)
        .Field("freezeRotY", &PC::freezeRotY)
        .Field("freezeRotX", &PC::freezeRotX)
        .Field("mask", &PC::mask)
        .Field("_punchLayerMask", &PC::_punchLayerMask)
        .Field("_maxDirectionMagnitude", &PC::_maxDirectionMagnitude)
        .Field("keyDragSpeed", &PC::keyDragSpeed);
    engine::ComponentRegistry::Register<SkyLimiter>("SkyLimiter");
    engine::ComponentRegistry::Register<TimedDestroy>("TimedDestroy").Field("seconds", &TimedDestroy::seconds);
    VehicleSounds::RegisterFields();
}

}  // namespace game
