/*
 * Keeps the player's buff levels as a plain list of records that is copied from and to the save
 * data. Upgrades take their upper limit from the buff settings.
 */
#include "market/buffs.h"

#include <algorithm>

#include "app/game_settings.h"
#include "market/buff_settings.h"

namespace game {

uint32_t Buffs::GetLevel(EnumBuffType type) const {
    const auto found = std::ranges::find(_buffs, type, &DataBuff::type);
    return found != _buffs.end() ? found->level : 0;
}

void Buffs::UpgradeLevel(EnumBuffType type) {
    const BuffSettings& settings = GameSettings::RequireBuffs();
    bool upgraded = false;
    for (DataBuff& entry : _buffs) {
        const Buff* buff = nullptr;
        if (entry.type != type || !settings.TryGet(type, buff)) continue;
        const auto maxLevel = static_cast<uint32_t>(buff->MaxLevel());
        // With a last level of 3, 2 becomes 3 and 3 stays. A saved 5 drops to 3, so a shortened
        // table also corrects old entries.
        entry.level = entry.level >= maxLevel ? maxLevel : entry.level + 1;
        upgraded = true;
    }
    if (upgraded) return;
    DataBuff added;
    added.type = type;
    added.level = 1;
    _buffs.push_back(added);
}

void Buffs::Load(const DataGame& data) {
    _buffs = data.buffs.buffs ? *data.buffs.buffs : std::vector<DataBuff>{};
}

void Buffs::Save(DataGame& data) { data.buffs.buffs = _buffs; }

}  // namespace game
