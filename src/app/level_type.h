#pragma once
// The two kinds of level: a race against one opponent, or a fight against the boss.

namespace game {

enum class LevelType { RACE = 0, BOSS = 1 };

}  // namespace game
