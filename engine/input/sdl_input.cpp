#include "engine/input/sdl_input.h"

#include <SDL_events.h>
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

Vector2 PointerPosition(Sint32 x, Sint32 y, const InputState& input) {
    return {static_cast<float>(x), static_cast<float>(input.screenHeight() - 1 - y)};
}

// Finger coordinates are 0..1 across the window, 1 meaning its last pixel.
Vector2 FingerPosition(const SDL_TouchFingerEvent& finger, const InputState& input) {
    const auto span = [](int size) { return static_cast<float>(size > 0 ? size - 1 : 0); };
    return {finger.x * span(input.screenWidth()), (1.0f - finger.y) * span(input.screenHeight())};
}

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

bool Feed(const SDL_Event& event, InputState& input) {
    switch (event.type) {
        case SDL_MOUSEMOTION:
            TakeWindowSize(event.motion.windowID, input);
            input.MovePointer(PointerPosition(event.motion.x, event.motion.y, input));
            return true;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            TakeWindowSize(event.button.windowID, input);
            input.MovePointer(PointerPosition(event.button.x, event.button.y, input));
            const std::optional<int> button = ButtonFromSdl(event.button.button);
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
            input.PressKey(KeyCodeFromSdl(event.key.keysym.sym));  // a repeat finds it held
            return true;
        case SDL_KEYUP:
            input.ReleaseKey(KeyCodeFromSdl(event.key.keysym.sym));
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
