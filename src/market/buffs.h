#pragma once
// The player's buff levels, persisted in the save's buffs record. A type without an
// entry has never been bought (level 0).

#include <cstdint>
#include <vector>

#include "generated/enums.h"
#include "generated/save_records.h"
#include "save/i_persistent.h"

namespace game {

class Buffs : public IPersistent {
public:
    // The level of the first entry of that type, or 0.
    uint32_t GetLevel(EnumBuffType type) const;
    // One level more, up to the buff's last level, on every entry of that type whose buff
    // the game offers; a type with no such entry gets a new entry at level 1. Reads the
    // buff settings (engine::NullReferenceException before GameSettings::Load).
    void UpgradeLevel(EnumBuffType type);

    const std::vector<DataBuff>& Entries() const { return _buffs; }

    void Load(const DataGame& data) override;
    void Save(DataGame& data) override;

private:
    std::vector<DataBuff> _buffs;
};

}  // namespace game
