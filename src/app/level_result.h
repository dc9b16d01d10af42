#pragma once
// How a level ended, as the game loop reports it to its listeners.

namespace game {

enum class EnumLevelResult { WIN = 0, FAIL = 1, SKIP = 2 };

}  // namespace game
