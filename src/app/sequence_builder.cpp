/*
 * Turns the level catalogue into lists of level ids. The two default builders keep a fixed order,
 * while BuildByPattern fills one pool per level type and draws from the matching pool for each
 * pattern entry. The pools live for one call, so a level may come up again in the next sequence.
 */
#include "app/sequence_builder.h"

#include <array>
#include <stdexcept>
#include <string>

#include "app/game_settings.h"
#include "app/level_settings.h"
#include "engine/core/random.h"

namespace game {

namespace {

// A type's place in this list is also the index of its pool, and a type left out of it makes
// PoolIndexOf throw.
constexpr std::array kPoolTypes = {EnumLevelType::TUTORIAL, EnumLevelType::COMMON, EnumLevelType::BOSS,
                                   EnumLevelType::REWARD, EnumLevelType::PVP};

std::size_t PoolIndexOf(EnumLevelType type) {
    for (std::size_t i = 0; i < kPoolTypes.size(); ++i) {
        if (kPoolTypes[i] == type) return i;
    }
    throw std::out_of_range("type: " + std::to_string(static_cast<int>(type)) + " is no level type");
}

}  // namespace

// Gives a reference to the catalogue's own list; PlayerProgress::Load assigns it to its own
// vector, so later changes there do not reach the catalogue.
const std::vector<uint32_t>& SequenceBuilder::BuildDefault() { return GameSettings::RequireLevels().DefaultSequence(); }

std::vector<uint32_t> SequenceBuilder::BuildDefaultWithTutorial() {
    const LevelSettings& levels = GameSettings::RequireLevels();
    std::vector<uint32_t> sequence;
    sequence.reserve(50);
    for (const LevelData& level : levels.GetAll()) {
        if (level.Type() == EnumLevelType::TUTORIAL) sequence.push_back(level.ID());
    }
    sequence.insert(sequence.end(), levels.DefaultSequence().begin(), levels.DefaultSequence().end());
    return sequence;
}

std::vector<uint32_t> SequenceBuilder::BuildByPattern(const std::vector<EnumLevelType>& pattern) {
    std::array<std::vector<LevelData>, kPoolTypes.size()> pools;
    for (std::size_t i = 0; i < kPoolTypes.size(); ++i) pools[i] = LevelsOfType(kPoolTypes[i]);

    std::vector<uint32_t> shuffled;
    shuffled.reserve(pattern.size());
    for (const EnumLevelType type : pattern) AddRandomLevelToShuffle(pools[PoolIndexOf(type)], shuffled, type);
    return shuffled;
}

void SequenceBuilder::AddRandomLevelToShuffle(std::vector<LevelData>& pool, std::vector<uint32_t>& shuffled,
                                              EnumLevelType type) {
    // Once a type's pool is used up, each further draw of it picks from all its levels.
    std::vector<LevelData> refill;
    // Source refers to the chosen vector, not a copy, so the erase below shortens the pool itself.
    // A refill is local and the pool stays empty: with levels 4 and 7, the first two draws give
    // both in some order, and the third and fourth each choose from both, so those two may be
    // equal.
    std::vector<LevelData>& source = pool.empty() ? (refill = LevelsOfType(type)) : pool;
    if (source.empty()) {
        throw std::out_of_range("type: the catalogue has no level of type " +
                                std::to_string(static_cast<int>(type)));
    }
    const auto index = static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(source.size())));
    shuffled.push_back(source[index].ID());
    source.erase(source.begin() + static_cast<std::ptrdiff_t>(index));
}

std::vector<LevelData> SequenceBuilder::LevelsOfType(EnumLevelType type) {
    return GameSettings::RequireLevels().GetBy([type](const LevelData& level) { return level.Type() == type; });
}

}  // namespace game
