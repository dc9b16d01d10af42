#pragma once
// A gamepad's left stick as an analog steer: pushed up it climbs, pulled down it dives,
// as far as it is tilted. A small dead zone around the centre is no steer at all (a worn
// stick never rests exactly at 0); beyond it the tilt is rescaled so that the edge of the
// dead zone steers 0 and full tilt 1, with no jump where it starts.

#include "vehicle/analog_steer.h"

namespace game {

inline constexpr float kStickDeadZone = 0.25f;

// The steer for a vertical stick position, -1 (down) .. 1 (up).
AnalogSteer SteerFromStick(float stickY);
// This frame's left stick of the running engine's input.
AnalogSteer ReadDragStick();

}  // namespace game
