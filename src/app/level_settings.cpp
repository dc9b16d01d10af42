/*
 * Turns the level configuration into a catalogue that is checked once, in the constructor, and
 * then only read. The searches walk the levels in configured order and hand back copies, whereas a
 * random pattern is returned as a reference into the catalogue.
 */
#include "app/level_settings.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "util/assets.h"
#include "util/format.h"
#include "util/log.h"

namespace game {

namespace {

// A list the bundle left out reads as empty.
template <class T>
std::vector<T> ListOrEmpty(const MetaList<T>& list) {
    // Copies the list, so the settings do not depend on the config object's lifetime.
    return list ? *list : std::vector<T>{};
}

}  // namespace

LevelSettings::LevelSettings(const ConfGameLevels& config)
    : _defaultSequence(ListOrEmpty(config.original)),
      _defaultPattern(ListOrEmpty(config.originalPattern.sequence)),
      _patterns(ListOrEmpty(config.customPatterns)) {
    const std::vector<ConfLevelData> levels = ListOrEmpty(config.levels);
    _levels.reserve(levels.size());
    for (const ConfLevelData& level : levels) _levels.emplace_back(level);

    // Counted over the whole catalogue, wherever the tutorial levels stand in it.
    tutorialLenght_ = static_cast<int32_t>(std::ranges::count_if(
        _levels, [](const LevelData& level) { return level.Type() == EnumLevelType::TUTORIAL; }));

    // With level 1 a tutorial and a default sequence of 2, 1, the search finds id 1 and the
    // constructor throws, so no settings object comes into being.
    for (const LevelData& level : _levels) {
        if (level.Type() == EnumLevelType::TUTORIAL &&
            std::ranges::find(_defaultSequence, level.ID()) != _defaultSequence.end()) {
            throw std::logic_error("Default sequence has tutorial level.");
        }
    }
    Log::Debug(Format("LevelSettings.Constructor: Uploaded successful {0}", _levels.size()));
}

std::vector<LevelData> LevelSettings::GetBy(const Predicate& conditional) const {
    // An empty std::function would otherwise throw only when called, and an empty catalogue would
    // hide the mistake.
    if (!conditional) throw std::invalid_argument("conditional");
    std::vector<LevelData> found;
    std::ranges::copy_if(_levels, std::back_inserter(found), conditional);
    return found;
}

std::vector<uint32_t> LevelSettings::GetIDsBy(const Predicate& conditional) const {
    std::vector<uint32_t> ids;
    // Goes through GetBy, so the order and the exception for an empty condition are the same.
    for (const LevelData& level : GetBy(conditional)) ids.push_back(level.ID());
    return ids;
}

// If two entries share an id, the first in configured order is returned.
std::optional<LevelData> LevelSettings::Find(uint32_t id) const {
    const auto found = std::ranges::find_if(_levels, [id](const LevelData& level) { return level.ID() == id; });
    if (found == _levels.end()) return std::nullopt;
    return *found;
}

const std::vector<EnumLevelType>& LevelSettings::GetRandomPattern() const {
    if (_patterns.empty()) throw std::out_of_range("LevelSettings.GetRandomPattern: there are no patterns");
    // The upper bound has to be exclusive for the index to stay valid: three patterns give 0, 1 or
    // 2.
    const auto index = static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(_patterns.size())));
    // Static because the method returns a reference, which must outlive the call even when the
    // drawn pattern has no sequence.
    static const std::vector<EnumLevelType> kNone;
    const MetaList<EnumLevelType>& sequence = _patterns[index].sequence;
    return sequence ? *sequence : kNone;
}

engine::GameObject* LevelSettings::GetPrefabByID(uint32_t id) {
    // Id 7 loads "Levels/Level7"; the catalogue is not consulted, so the id need not be listed
    // there.
    return Assets::Load<engine::GameObject>(Format("Levels/Level{0}", id));
}

}  // namespace game
