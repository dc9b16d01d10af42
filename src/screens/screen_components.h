#pragma once
// Names the game screens, the reward sections and the coin pieces for templates.

namespace game {

void RegisterScreenComponents();

}  // namespace game
