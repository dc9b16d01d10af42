#pragma once

namespace game {

// Names the vehicle's components for templates: PlayerControl, SkyLimiter, TimedDestroy
// and VehicleSounds.
void RegisterVehicleComponents();

}  // namespace game
