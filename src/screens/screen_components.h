#pragma once
// Names the game screens for templates: the windows, the health bars and the confetti.

namespace game {

void RegisterScreenComponents();

}  // namespace game
