#pragma once
// The fixed inventory items behind the consumable kinds: the bundle holds a
// ConfConsumable entry with each of these ids.

#include <cstdint>

#include "generated/enums.h"

namespace game {

class EnumExtensions {
public:
    EnumExtensions() = delete;

    static constexpr uint32_t COIN_ITEM_ID = 166039439;
    static constexpr uint32_t KEY_ITEM_ID = 49554996;

    // The inventory item id of a consumable kind; 0 for a value that names none.
    static uint32_t GetItemID(EnumConsumable type);
};

class EnumHelper {
public:
    EnumHelper() = delete;

    // The same mapping as EnumExtensions::GetItemID.
    static uint32_t IdFromConsumableType(EnumConsumable type);
};

}  // namespace game
