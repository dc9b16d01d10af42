/*
 * Translates one SDL event at a time into calls on the running engine's InputState. FeedSdlEvent
 * finds that state, Feed picks the translation by event type, and the helpers convert buttons,
 * axes and positions. Pointer and finger events refresh the screen size from their window first,
 * because the conversion to a bottom-left origin reads the height back from the same InputState.
 * The result says whether the event was of an input kind, even when its button, axis or key has no
 * counterpart here.
 */
#include "engine/input/sdl_input.h"

#include <SDL_events.h>
#include <SDL_gamecontroller.h>
#include <SDL_video.h>

#include <optional>

#include "engine/core/internal/per_engine.h"
#include "engine/input/input_state.h"
#include "engine/input/internal/sdl_key_code.h"

namespace engine {
namespace {

// The window's size is the frame of the coordinates; events built without a window keep
// the size the input already has.
void TakeWindowSize(Uint32 windowId, InputState& input) {
    if (SDL_Window* window = SDL_GetWindowFromID(windowId)) {
        int width = 0;
        int height = 0;
        SDL_GetWindowSize(window, &width, &height);
        input.SetScreenSize(width, height);
    }
}

// SDL counts rows from the top, so the row is mirrored: at a height of 600, y = 0 becomes 599 and
// y = 599 becomes 0. The input's screen size has to be current before this is called.
Vector2 PointerPosition(Sint32 x, Sint32 y, const InputState& input) {
    return {static_cast<float>(x), static_cast<float>(input.screenHeight() - 1 - y)};
}

// Finger coordinates are 0..1 across the window, 1 meaning its last pixel.
Vector2 FingerPosition(const SDL_TouchFingerEvent& finger, const InputState& input) {
    // With a width of 800 the span is 799, so x = 1 lands on pixel 799 rather than one past it,
    // and x = 0.5 gives 399.5. A size of zero gives a span of 0 instead of -1.
    const auto span = [](int size) { return static_cast<float>(size > 0 ? size - 1 : 0); };
    return {finger.x * span(input.screenWidth()), (1.0f - finger.y) * span(input.screenHeight())};
}

// SDL numbers the middle button 2 and the right one 3, while the input has right as 1 and middle
// as 2, so merely subtracting one would swap them.
std::optional<int> ButtonFromSdl(Uint8 button) {
    switch (button) {
        case SDL_BUTTON_LEFT: return 0;
        case SDL_BUTTON_RIGHT: return 1;
        case SDL_BUTTON_MIDDLE: return 2;
        case SDL_BUTTON_X1: return 3;
        case SDL_BUTTON_X2: return 4;
        default: return std::nullopt;
    }
}

// Buttons outside this list, such as the paddles some pads have, give nullopt; Feed then reports
// the event as input but changes nothing.
std::optional<GamepadButton> GamepadButtonFromSdl(Uint8 button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A: return GamepadButton::A;
        case SDL_CONTROLLER_BUTTON_B: return GamepadButton::B;
        case SDL_CONTROLLER_BUTTON_X: return GamepadButton::X;
        case SDL_CONTROLLER_BUTTON_Y: return GamepadButton::Y;
        case SDL_CONTROLLER_BUTTON_BACK: return GamepadButton::Back;
        case SDL_CONTROLLER_BUTTON_GUIDE: return GamepadButton::Guide;
        case SDL_CONTROLLER_BUTTON_START: return GamepadButton::Start;
        case SDL_CONTROLLER_BUTTON_LEFTSTICK: return GamepadButton::LeftStick;
        case SDL_CONTROLLER_BUTTON_RIGHTSTICK: return GamepadButton::RightStick;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return GamepadButton::LeftShoulder;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return GamepadButton::RightShoulder;
        case SDL_CONTROLLER_BUTTON_DPAD_UP: return GamepadButton::DPadUp;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return GamepadButton::DPadDown;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return GamepadButton::DPadLeft;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return GamepadButton::DPadRight;
        default: return std::nullopt;
    }
}

// SDL's stick rows grow downwards; ours, as screen positions, upwards.
void FeedGamepadAxis(const SDL_ControllerAxisEvent& motion, InputState& input) {
    // Full positive travel, 32767, becomes exactly 1.0, and 16384 about 0.5. Triggers rest at 0 in
    // SDL, so they run from 0 to 1 and need no sign change.
    const float value = static_cast<float>(motion.value) / 32767.0f;
    switch (motion.axis) {
        case SDL_CONTROLLER_AXIS_LEFTX: input.SetGamepadAxis(GamepadAxis::LeftX, value); break;
        case SDL_CONTROLLER_AXIS_LEFTY: input.SetGamepadAxis(GamepadAxis::LeftY, -value); break;
        case SDL_CONTROLLER_AXIS_RIGHTX: input.SetGamepadAxis(GamepadAxis::RightX, value); break;
        case SDL_CONTROLLER_AXIS_RIGHTY: input.SetGamepadAxis(GamepadAxis::RightY, -value); break;
        case SDL_CONTROLLER_AXIS_TRIGGERLEFT: input.SetGamepadAxis(GamepadAxis::LeftTrigger, value); break;
        case SDL_CONTROLLER_AXIS_TRIGGERRIGHT: input.SetGamepadAxis(GamepadAxis::RightTrigger, value); break;
        default: break;
    }
}

bool Feed(const SDL_Event& event, InputState& input) {
    switch (event.type) {
        case SDL_MOUSEMOTION:
            TakeWindowSize(event.motion.windowID, input);
            input.MovePointer(PointerPosition(event.motion.x, event.motion.y, input));
            return true;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            TakeWindowSize(event.button.windowID, input);
            // The pointer moves before the button changes, so the press or release happens at the
            // position this event carries, even if no motion event led there.
            input.MovePointer(PointerPosition(event.button.x, event.button.y, input));
            const std::optional<int> button = ButtonFromSdl(event.button.button);
            // The size and position above have already been taken, so a button without a number
            // still counts as input.
            if (!button) return true;
            if (event.type == SDL_MOUSEBUTTONDOWN) {
                input.PressButton(*button);
            } else {
                input.ReleaseButton(*button);
            }
            return true;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            TakeWindowSize(event.tfinger.windowID, input);
            const Vector2 position = FingerPosition(event.tfinger, input);
            const int64_t finger = event.tfinger.fingerId;
            if (event.type == SDL_FINGERDOWN) {
                input.TouchDown(finger, position);
            } else if (event.type == SDL_FINGERMOTION) {
                input.TouchMove(finger, position);
            } else {
                input.TouchUp(finger, position);
            }
            return true;
        }
        case SDL_KEYDOWN:
            // The symbol follows the keyboard layout, not the key's place: on a French layout the
            // key right of Tab gives KeyCode::A. Nothing is filtered here, so PressKey, and
            // ReleaseKey below, are also called with KeyCode::None and must accept it.
            input.PressKey(KeyCodeFromSdl(event.key.keysym.sym));  // a repeat finds it held
            return true;
        case SDL_KEYUP:
            input.ReleaseKey(KeyCodeFromSdl(event.key.keysym.sym));
            return true;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            const std::optional<GamepadButton> button = GamepadButtonFromSdl(event.cbutton.button);
            if (!button) return true;
            if (event.type == SDL_CONTROLLERBUTTONDOWN) {
                input.PressGamepadButton(*button);
            } else {
                input.ReleaseGamepadButton(*button);
            }
            return true;
        }
        case SDL_CONTROLLERAXISMOTION:
            FeedGamepadAxis(event.caxis, input);
            return true;
        case SDL_CONTROLLERDEVICEREMOVED:
            // Buttons and axes are fed without the pad's id, so all pads share one state, and
            // unplugging one of them releases that state as a whole.
            input.ReleaseGamepad();
            return true;
        default:
            return false;
    }
}

}  // namespace

bool FeedSdlEvent(const SDL_Event& event) {
    auto input = PerEngine<InputState>::Find();
    return input && Feed(event, *input);
}

}  // namespace engine
