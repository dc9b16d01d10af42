#pragma once
// Makes the game's own components nameable in templates. Called once at start, after the
// engine's components are registered.

namespace game {

void RegisterGameComponents();

}  // namespace game
