/*
 * Maps a consumable kind to its fixed inventory id in one switch, which EnumHelper reaches by
 * forwarding to EnumExtensions.
 */
#include "generated/enum_helper.h"

namespace game {

uint32_t EnumExtensions::GetItemID(EnumConsumable type) {
    switch (type) {
        case EnumConsumable::COIN: return COIN_ITEM_ID;
        case EnumConsumable::KEY: return KEY_ITEM_ID;
    }
    return 0;
}

uint32_t EnumHelper::IdFromConsumableType(EnumConsumable type) {
    return EnumExtensions::GetItemID(type);
}

}  // namespace game
