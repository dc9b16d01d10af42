#pragma once
// The buttons and axes of a game controller, named by their place on an Xbox-style pad
// (SDL's game-controller layout): A is the bottom face button, Start the right one of
// the middle pair. Every connected pad reports into the same set, as one player plays.

#include <cstddef>
#include <cstdint>

namespace engine {

enum class GamepadButton : uint8_t {
    A, B, X, Y, Back, Guide, Start, LeftStick, RightStick, LeftShoulder, RightShoulder,
    DPadUp, DPadDown, DPadLeft, DPadRight,
};
inline constexpr size_t kGamepadButtonCount = static_cast<size_t>(GamepadButton::DPadRight) + 1;

// Sticks read -1..1 with y positive upwards (as screen positions are); triggers 0..1.
enum class GamepadAxis : uint8_t { LeftX, LeftY, RightX, RightY, LeftTrigger, RightTrigger };
inline constexpr size_t kGamepadAxisCount = static_cast<size_t>(GamepadAxis::RightTrigger) + 1;

}  // namespace engine
