#pragma once

namespace game {

// Names the vehicle's components for templates: PlayerControl, SkyLimiter and
// TimedDestroy.
void RegisterVehicleComponents();

}  // namespace game
