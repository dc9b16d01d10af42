/*
 * Maps the stick's vertical tilt to a signed steer without keeping any state.
 */
#include "vehicle/drag_stick.h"

#include <algorithm>
#include <cmath>

#include "engine/input/input.h"

namespace game {

AnalogSteer SteerFromStick(float stickY) {
    const float tilt = std::min(std::abs(stickY), 1.0f);
    if (tilt <= kStickDeadZone) return {};
    // A tilt of 0.625 gives 0.375 / 0.75, so half steer.
    const float share = (tilt - kStickDeadZone) / (1.0f - kStickDeadZone);
    return {true, std::copysign(share, stickY)};
}

AnalogSteer ReadDragStick() { return SteerFromStick(engine::Input::GetGamepadAxis(engine::GamepadAxis::LeftY)); }

}  // namespace game
