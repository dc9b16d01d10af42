/*
 * Runs of consecutive SDL symbols are turned into KeyCode by arithmetic and the remaining
 * supported keys one by one, with KeyCode::None for whatever matches neither.
 */
#include "engine/input/internal/sdl_key_code.h"

namespace engine {
namespace {

// Keeps the distance from the start of a run: SDLK_c is 2 past SDLK_a, so it becomes the value 2
// past KeyCode::A. This needs KeyCode to number its letters, digits and function keys in the same
// unbroken order as SDL; an enumerator inserted inside a run would shift the keys after it.
KeyCode Offset(KeyCode first, SDL_Keycode symbol, SDL_Keycode firstSymbol) {
    return static_cast<KeyCode>(static_cast<int>(first) + (symbol - firstSymbol));
}

}  // namespace

KeyCode KeyCodeFromSdl(SDL_Keycode symbol) {
    if (symbol >= SDLK_a && symbol <= SDLK_z) return Offset(KeyCode::A, symbol, SDLK_a);
    if (symbol >= SDLK_0 && symbol <= SDLK_9) return Offset(KeyCode::Alpha0, symbol, SDLK_0);
    if (symbol >= SDLK_F1 && symbol <= SDLK_F12) return Offset(KeyCode::F1, symbol, SDLK_F1);
    switch (symbol) {
        case SDLK_UP: return KeyCode::UpArrow;
        case SDLK_DOWN: return KeyCode::DownArrow;
        case SDLK_LEFT: return KeyCode::LeftArrow;
        case SDLK_RIGHT: return KeyCode::RightArrow;
        case SDLK_SPACE: return KeyCode::Space;
        case SDLK_RETURN: return KeyCode::Return;
        case SDLK_ESCAPE: return KeyCode::Escape;
        case SDLK_BACKSPACE: return KeyCode::Backspace;
        case SDLK_TAB: return KeyCode::Tab;
        case SDLK_DELETE: return KeyCode::Delete;
        case SDLK_LSHIFT: return KeyCode::LeftShift;
        case SDLK_RSHIFT: return KeyCode::RightShift;
        case SDLK_LCTRL: return KeyCode::LeftControl;
        case SDLK_RCTRL: return KeyCode::RightControl;
        case SDLK_LALT: return KeyCode::LeftAlt;
        case SDLK_RALT: return KeyCode::RightAlt;
        default: return KeyCode::None;
    }
}

}  // namespace engine
