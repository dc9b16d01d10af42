#pragma once
// Makes every component the game's templates may name known to the registry: the
// engine's, then the game's, each folder registering its own. Called once at start-up.

namespace game {

void RegisterAllComponents();

}  // namespace game
