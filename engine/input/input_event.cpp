/*
 * Converts input event kinds to and from their stored names, and replays events as calls on an
 * InputState. Both directions of the name lookup use one table, matched by position. Apply checks
 * key, gamepad button and axis codes before casting them to their enums; mouse buttons are passed
 * on as they are, since InputState refuses a bad one itself.
 */
#include "engine/input/input_event.h"

#include <array>
#include <stdexcept>
#include <string>

#include "engine/input/input_state.h"

namespace engine {
namespace {

// Indexed by InputEventKind, so the order must follow the enum: entry 3, key_down, is KeyPress. A
// renamed entry no longer matches replays stored under the old name.
constexpr std::array<std::string_view, 14> kKindNames = {
    "move", "press", "release", "key_down", "key_up", "touch_down", "touch_move", "touch_up",
    "touch_cancel", "pad_down", "pad_up", "pad_axis", "pad_gone", "screen",
};
// Catches a kind added without a name as long as ScreenSize stays the last enumerator; two swapped
// names go unnoticed.
static_assert(kKindNames.size() == static_cast<size_t>(InputEventKind::ScreenSize) + 1);

// The code as one of count values of its kind.
size_t CheckedCode(const InputEvent& event, size_t count) {
    // The count is one past the last valid code: of the 15 gamepad buttons, 14 passes and 15
    // throws.
    if (event.code < 0 || static_cast<size_t>(event.code) >= count) {
        throw std::out_of_range(std::string(InputEventKindName(event.kind)) + ": " + std::to_string(event.code) +
                                " is out of range (0.." + std::to_string(count - 1) + ")");
    }
    return static_cast<size_t>(event.code);
}

KeyCode CheckedKey(const InputEvent& event) {
    const size_t key = CheckedCode(event, kKeyCodeCount);
    // Zero passes the range check above, so it needs an error of its own.
    if (key == 0) throw std::out_of_range(std::string(InputEventKindName(event.kind)) + ": 0 is no key");
    return static_cast<KeyCode>(key);
}

GamepadButton CheckedPadButton(const InputEvent& event) {
    return static_cast<GamepadButton>(CheckedCode(event, kGamepadButtonCount));
}

}  // namespace

// at() throws std::out_of_range for a value outside the enum instead of reading past the table.
std::string_view InputEventKindName(InputEventKind kind) { return kKindNames.at(static_cast<size_t>(kind)); }

std::optional<InputEventKind> InputEventKindFromName(std::string_view name) {
    for (size_t i = 0; i < kKindNames.size(); ++i) {
        if (kKindNames[i] == name) return static_cast<InputEventKind>(i);
    }
    return std::nullopt;
}

void Apply(const InputEvent& event, InputState& input) {
    switch (event.kind) {
        case InputEventKind::PointerMove: input.MovePointer(event.position); return;
        case InputEventKind::ButtonPress: input.PressButton(event.code); return;
        case InputEventKind::ButtonRelease: input.ReleaseButton(event.code); return;
        case InputEventKind::KeyPress: input.PressKey(CheckedKey(event)); return;
        case InputEventKind::KeyRelease: input.ReleaseKey(CheckedKey(event)); return;
        case InputEventKind::TouchDown: input.TouchDown(event.finger, event.position); return;
        case InputEventKind::TouchMove: input.TouchMove(event.finger, event.position); return;
        case InputEventKind::TouchUp: input.TouchUp(event.finger, event.position); return;
        case InputEventKind::TouchCancel: input.TouchCancel(event.finger); return;
        case InputEventKind::GamepadPress: input.PressGamepadButton(CheckedPadButton(event)); return;
        case InputEventKind::GamepadRelease: input.ReleaseGamepadButton(CheckedPadButton(event)); return;
        case InputEventKind::GamepadAxis:
            // The axis value travels in position.x; SetGamepadAxis clamps it again, which leaves a
            // recorded value unchanged.
            input.SetGamepadAxis(static_cast<GamepadAxis>(CheckedCode(event, kGamepadAxisCount)), event.position.x);
            return;
        case InputEventKind::GamepadGone: input.ReleaseGamepad(); return;
        case InputEventKind::ScreenSize:
            // The height arrives as 64 bits, so its range is checked before the cast to int; 1 <<
            // 20 itself still passes. The width is already an int, and SetScreenSize refuses a
            // negative one.
            if (event.finger < 0 || event.finger > 1 << 20) throw std::out_of_range("screen: height out of range");
            input.SetScreenSize(event.code, static_cast<int>(event.finger));
            return;
    }
    // Reached only by a value outside the enum, since the cases above all return or throw.
    throw std::out_of_range("input event: unknown kind");
}

}  // namespace engine
