#pragma once
// The game's KeyCode for an SDL key symbol.

#include <SDL_keycode.h>

#include "engine/input/key_code.h"

namespace engine {

// KeyCode::None for keys the game does not know.
KeyCode KeyCodeFromSdl(SDL_Keycode symbol);

}  // namespace engine
