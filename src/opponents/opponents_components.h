#pragma once
// Makes the race opponent's components nameable in templates.

namespace game {

void RegisterOpponentComponents();

}  // namespace game
