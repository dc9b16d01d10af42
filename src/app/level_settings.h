#pragma once
// The level catalogue: every configured level with its type, the default sequence and the
// patterns random sequences are drawn from. Built once at start-up from "@game_levels" and
// never changed afterwards.

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "generated/configs.h"
#include "generated/enums.h"

namespace engine {
class GameObject;
}

namespace game {

// One catalogue entry.
class LevelData {
public:
    LevelData(EnumLevelType type, uint32_t id) : type_(type), id_(id) {}
    explicit LevelData(const ConfLevelData& conf) : LevelData(conf.levelType, conf.levelID) {}

    EnumLevelType Type() const { return type_; }
    uint32_t ID() const { return id_; }

private:
    EnumLevelType type_;
    uint32_t id_;
};

class LevelSettings {
public:
    using Predicate = std::function<bool(const LevelData&)>;

    // std::logic_error "Default sequence has tutorial level." when a tutorial level's id
    // is in the default sequence.
    explicit LevelSettings(const ConfGameLevels& config);

    // Number of catalogue levels of type TUTORIAL.
    int32_t TutorialLenght() const { return tutorialLenght_; }
    bool HasTutorial() const { return tutorialLenght_ > 0; }

    const std::vector<uint32_t>& DefaultSequence() const { return _defaultSequence; }
    // Kept as configured; the game draws its sequences from Patterns.
    const std::vector<EnumLevelType>& DefaultPattern() const { return _defaultPattern; }
    const std::vector<ConfLevelsPattern>& Patterns() const { return _patterns; }
    const std::vector<LevelData>& GetAll() const { return _levels; }

    // The levels that satisfy conditional, in catalogue order; std::invalid_argument
    // naming "conditional" when it is empty.
    std::vector<LevelData> GetBy(const Predicate& conditional) const;
    std::vector<uint32_t> GetIDsBy(const Predicate& conditional) const;
    // The catalogue's entry for id, if it has one.
    std::optional<LevelData> Find(uint32_t id) const;

    // The sequence of one pattern drawn uniformly with the shared generator;
    // std::out_of_range when there are no patterns.
    const std::vector<EnumLevelType>& GetRandomPattern() const;

    // The template "Levels/Level<id>"; NullResourcesLoadException when there is none.
    static engine::GameObject* GetPrefabByID(uint32_t id);

private:
    std::vector<uint32_t> _defaultSequence;
    std::vector<EnumLevelType> _defaultPattern;
    std::vector<ConfLevelsPattern> _patterns;
    std::vector<LevelData> _levels;
    int32_t tutorialLenght_ = 0;
};

}  // namespace game
