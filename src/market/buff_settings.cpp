/*
 * Turns the configured buffs into objects that answer level and upgrade questions. Titles, icons
 * and level tables are fixed at construction, while the player's level is read from the save on
 * each call, so an upgrade shows at once.
 */
#include "market/buff_settings.h"

#include <algorithm>
#include <stdexcept>

#include "engine/ui/sprite.h"
#include "market/buffs.h"
#include "save/save.h"
#include "util/assets.h"
#include "util/format.h"
#include "util/log.h"

namespace game {

Buff::Buff(const ConfBuff& config)
    : type_(config.buffType), title_(config.view.title), _progression(config.progression) {
    if (!config.view.icon.empty()) icon_ = Assets::Load<engine::Sprite>(config.view.icon);
}

int32_t Buff::MaxLevel() const {
    return _progression.levels ? static_cast<int32_t>(_progression.levels->size()) : 0;
}

uint32_t Buff::GetCurrentLevel() const { return Save::Buffs().GetLevel(type_); }

// Both sides are compared as 64-bit signed values, which avoids mixing signed and unsigned. A buff
// without levels gives 0 < 0 and can't be upgraded.
bool Buff::CanUpgrade() const { return static_cast<int64_t>(GetCurrentLevel()) < MaxLevel(); }

const ConfBuffLevel& Buff::GetLevelInfo(int64_t level) const {
    if (MaxLevel() == 0) throw std::out_of_range("level: the buff has no levels");
    if (level == -1) level = GetCurrentLevel();
    // Clamps to the table. With 5 levels, level 3 reads index 2, level 9 reads index 4, and level
    // 0, a buff not yet bought, reads index 0.
    const int64_t index = std::max<int64_t>(std::min<int64_t>(level, MaxLevel()) - 1, 0);
    return (*_progression.levels)[static_cast<std::size_t>(index)];
}

BuffSettings::BuffSettings(const ConfGameBuffs& config) {
    if (config.buffs) {
        for (const ConfBuff& buff : *config.buffs) {
            const Buff* existing = nullptr;
            // Searches the buffs added so far, so the second entry of a type stops the
            // construction.
            if (TryGet(buff.buffType, existing)) throw std::logic_error("The config contains a duplicate buff.");
            _loadedBuffs.emplace_back(buff);
        }
    }
    Log::Debug(Format("BuffSettings.Constructor: uploaded successfully {0}", _loadedBuffs.size()));
}

bool BuffSettings::TryGet(EnumBuffType type, const Buff*& buff) const {
    const auto found = std::ranges::find(_loadedBuffs, type, &Buff::Type);
    // Points into _loadedBuffs, so it is valid only as long as this object and its list stay in
    // place. A miss sets it to null.
    buff = found != _loadedBuffs.end() ? &*found : nullptr;
    return buff != nullptr;
}

}  // namespace game
