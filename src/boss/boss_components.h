#pragma once
// Registers the boss's components with the component registry, by name for templates.

namespace game {

void RegisterBossComponents();

}  // namespace game
