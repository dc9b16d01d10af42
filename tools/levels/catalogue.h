#pragma once
// The levels the game ships, read the way the game reads them: its config bundle's
// "@game_levels" through the game's own loader and catalogue.

#include <filesystem>
#include <string>
#include <vector>

#include "app/level_settings.h"

namespace game::levels {

// Every catalogue level in catalogue order, from the bundle under assets/Resources.
// Throws the loader's errors when the bundle is missing or does not load.
std::vector<LevelData> ReadCatalogue(const std::filesystem::path& assets);

// The type's name as the configuration spells it: "TUTORIAL", "COMMON", ...
std::string LevelTypeName(EnumLevelType type);

}  // namespace game::levels
