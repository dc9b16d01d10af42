/*
 * Sends each consumable kind through both EnumExtensions::GetItemID and
 * EnumHelper::IdFromConsumableType and expects the same item id from the two. Values cast from 2
 * and -1 must give 0.
 */
#include "generated/enum_helper.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace game {
namespace {

TEST(EnumHelperTest, ConsumableKindsMapToTheirFixedItemIds) {
    const struct {
        EnumConsumable type;
        uint32_t item_id;
    } cases[] = {
        {EnumConsumable::COIN, 166039439},
        {EnumConsumable::KEY, 49554996},
        {static_cast<EnumConsumable>(2), 0},
        {static_cast<EnumConsumable>(-1), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int32_t>(c.type));
        EXPECT_EQ(EnumExtensions::GetItemID(c.type), c.item_id);
        EXPECT_EQ(EnumHelper::IdFromConsumableType(c.type), c.item_id);
    }
}

}  // namespace
}  // namespace game
