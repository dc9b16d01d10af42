/*
 * Each call polls the keys and advances a signed steer kept in steer_, so the ramp depends on Read
 * running once a frame.
 */
#include "vehicle/drag_keys.h"

#include <algorithm>

#include "engine/input/input.h"

namespace game {
namespace {

using engine::Input;
using engine::KeyCode;

using engine::GamepadButton;

// The gamepad's D-pad ramps as the keys do.
bool UpHeld() {
    return Input::GetKey(KeyCode::W) || Input::GetKey(KeyCode::UpArrow) || Input::GetGamepadButton(GamepadButton::DPadUp);
}
bool DownHeld() {
    return Input::GetKey(KeyCode::S) || Input::GetKey(KeyCode::DownArrow) ||
           Input::GetGamepadButton(GamepadButton::DPadDown);
}

}  // namespace

AnalogSteer DragKeys::Read(const Ramp& ramp, float deltaTime) {
    const bool up = UpHeld();
    const bool down = DownHeld();
    if (!up && !down) {
        steer_ = {};
        return steer_;
    }
    if (steer_.held) {
        const float pace = static_cast<float>(up) - static_cast<float>(down);
        const float cap = std::clamp(ramp.cap, 0.0f, 1.0f);
        // Opposite keys give a pace of 0. With rate 2, cap 0.5 and frames of 0.1 s, one held key
        // gives 0, 0.2, 0.4, then 0.5.
        steer_.value = std::clamp(steer_.value + pace * ramp.rate * deltaTime, -cap, cap);
    }
    steer_.held = true;
    return steer_;
}

}  // namespace game
