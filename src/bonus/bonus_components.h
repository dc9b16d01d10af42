#pragma once
// Makes the bonus stage's components nameable in templates.

namespace game {

void RegisterBonusComponents();

}  // namespace game
