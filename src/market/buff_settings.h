#pragma once
// The buffs the game offers, one per configured buff type: their titles, icons and the
// price and value of every level. Built once at start-up from "@game_buffs".

#include <cstdint>
#include <string>
#include <vector>

#include "generated/configs.h"
#include "generated/enums.h"

namespace engine {
class Sprite;
}

namespace game {

class Buff {
public:
    // Loads the icon when the config names one (NullResourcesLoadException when missing).
    explicit Buff(const ConfBuff& config);

    EnumBuffType Type() const { return type_; }
    const std::string& Title() const { return title_; }
    // Null when the config names no icon.
    engine::Sprite* Icon() const { return icon_; }
    int32_t MaxLevel() const;

    // The player's level of this buff (0: never bought).
    uint32_t GetCurrentLevel() const;
    bool CanUpgrade() const;
    // Level n counts from 1 and is the config's entry n - 1; levels past the last give
    // the last, and -1 means the current level. std::out_of_range when the buff has no
    // levels.
    const ConfBuffLevel& GetLevelInfo(int64_t level) const;

private:
    EnumBuffType type_;
    std::string title_;
    engine::Sprite* icon_ = nullptr;
    ConfBuffProgression _progression;
};

class BuffSettings {
public:
    // std::logic_error "The config contains a duplicate buff." when a type repeats.
    explicit BuffSettings(const ConfGameBuffs& config);

    // The first buff of that type.
    bool TryGet(EnumBuffType type, const Buff*& buff) const;
    const std::vector<Buff>& All() const { return _loadedBuffs; }

private:
    std::vector<Buff> _loadedBuffs;
};

}  // namespace game
