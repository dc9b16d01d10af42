#pragma once
// Builds the level sequences the player goes through: the tutorial levels followed by the
// default sequence, and random sequences that follow a pattern of level types. Reads the
// catalogue held by GameSettings; random draws use the shared generator, so a seeded run
// builds the same sequences.

#include <cstdint>
#include <vector>

#include "generated/enums.h"

namespace game {

class LevelData;
class LevelSettings;

class SequenceBuilder {
public:
    SequenceBuilder() = delete;

    // The catalogue's default sequence itself.
    static const std::vector<uint32_t>& BuildDefault();
    // The ids of every tutorial level in catalogue order, then the default sequence.
    static std::vector<uint32_t> BuildDefaultWithTutorial();
    // One level id per type of the pattern, drawn without repeats per type until that
    // type's levels are used up. std::out_of_range for a type the catalogue has no level
    // of, or a value that names no type.
    static std::vector<uint32_t> BuildByPattern(const std::vector<EnumLevelType>& pattern);

private:
    static void AddRandomLevelToShuffle(std::vector<LevelData>& pool, std::vector<uint32_t>& shuffled,
                                        EnumLevelType type);
    static std::vector<LevelData> LevelsOfType(EnumLevelType type);
};

}  // namespace game
