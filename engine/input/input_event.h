#pragma once
// One change a device or a script reports to the input, as a value: what a replay keeps
// and feeds back. `Apply` makes the same call on an InputState that the device made.

#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/core/math.h"

namespace engine {

class InputState;

enum class InputEventKind : uint8_t {
    PointerMove, ButtonPress, ButtonRelease, KeyPress, KeyRelease,
    TouchDown, TouchMove, TouchUp, TouchCancel,
    GamepadPress, GamepadRelease, GamepadAxis, GamepadGone, ScreenSize,
};

struct InputEvent {
    InputEventKind kind = InputEventKind::PointerMove;
    // The button, key, gamepad button or axis; the width for ScreenSize.
    int code = 0;
    // The device's finger for touches; the height for ScreenSize.
    int64_t finger = 0;
    // The position (x, y), or the axis value in x.
    Vector2 position{0, 0};

    bool operator==(const InputEvent&) const = default;
};

// The short name a replay file stores ("move", "press", ...), and back; none for a name
// that is no kind.
std::string_view InputEventKindName(InputEventKind kind);
std::optional<InputEventKind> InputEventKindFromName(std::string_view name);

// std::out_of_range when the code is no button, key or axis of its kind.
void Apply(const InputEvent& event, InputState& input);

}  // namespace engine
