#pragma once
// Makes the coin pieces and the coin counter nameable in templates.

namespace game {

void RegisterLootComponents();

}  // namespace game
