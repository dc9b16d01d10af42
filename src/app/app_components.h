#pragma once
// Makes the level flow's and the loading screen's components nameable in templates.

namespace game {

void RegisterAppComponents();

}  // namespace game
