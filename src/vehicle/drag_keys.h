#pragma once
// The keyboard as an analog steer: W or the up arrow climbs, S or the down arrow dives;
// a gamepad's D-pad up and down are the same two keys.
// While a drag key is held the steer ramps away from 0 at a steady rate up to a cap, so a
// short tap asks for a gentle climb and a long hold for a steep one. Up and down together
// hold it where it is; letting go of every drag key lets go of the steer at once, and the
// vehicle's release rule takes over.

#include "vehicle/analog_steer.h"

namespace game {

class DragKeys {
public:
    struct Ramp {
        float rate = 0;  // share of the longest drag gained per second held
        float cap = 1;   // the largest share the keys reach, 0..1
    };

    // Reads this frame's keys; deltaTime is the frame's real time. The frame the first
    // drag key goes down holds the steer at 0.
    AnalogSteer Read(const Ramp& ramp, float deltaTime);

private:
    AnalogSteer steer_;
};

}  // namespace game
