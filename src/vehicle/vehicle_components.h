#pragma once

namespace game {

// Names the vehicle's and the track's components for templates: PlayerControl,
// HealthComponent, SkyLimiter, TimedDestroy, TrackBuilder, TrackFormSwitch and
// VehicleSounds.
void RegisterVehicleComponents();

}  // namespace game
