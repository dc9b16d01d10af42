#pragma once

namespace game {

// Names the level flow's and the race opponent's components for templates.
void RegisterLevelComponents();

}  // namespace game
