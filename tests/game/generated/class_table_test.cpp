// Every config class against the class table it was specified with: class id, base,
// field count, and what the registry makes of the id.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string_view>

#include "generated/autogen_bundle.h"
#include "generated/configs.h"

namespace game {
namespace {

// The specified id and the generated constant are separate columns, so a change in the generated
// code shows up as a mismatch instead of moving both sides of the comparison.
struct ClassRow {
    std::string_view name;
    uint32_t class_id;
    uint32_t static_class_id;  // the generated constant
    std::string_view base;     // empty for BaseMetaStruct
    // Inherited fields are counted: ConfConsumable has 5, of which 4 come from ConfInventoryItem.
    // ConfSkinShopItem has the same 6 as its base because it adds none.
    int32_t count;
};

// A new class whose name starts with "Conf" needs a row here, or the count in
// TheRegistryHoldsExactlyTheTable no longer agrees.
constexpr ClassRow kClassTable[] = {
    {"ConfBase", 176178415, ConfBase::STATIC_CLASS_ID, "", 2},
    {"ConfVec3", 171493995, ConfVec3::STATIC_CLASS_ID, "", 3},
    {"ConfGameLevels", 12114033, ConfGameLevels::STATIC_CLASS_ID, "ConfBase", 6},
    {"ConfLevelsPattern", 78652954, ConfLevelsPattern::STATIC_CLASS_ID, "", 1},
    {"ConfLevelData", 214285742, ConfLevelData::STATIC_CLASS_ID, "", 2},
    {"ConfGameBuffs", 124255234, ConfGameBuffs::STATIC_CLASS_ID, "ConfBase", 3},
    {"ConfBuff", 252967149, ConfBuff::STATIC_CLASS_ID, "", 3},
    {"ConfBuffProgression", 9581002, ConfBuffProgression::STATIC_CLASS_ID, "ConfBase", 3},
    {"ConfBuffLevel", 79213680, ConfBuffLevel::STATIC_CLASS_ID, "", 2},
    {"ConfBuffPresenter", 153598708, ConfBuffPresenter::STATIC_CLASS_ID, "", 2},
    {"ConfLootSpawn", 6530998, ConfLootSpawn::STATIC_CLASS_ID, "ConfBase", 4},
    {"ConfLootItem", 117590126, ConfLootItem::STATIC_CLASS_ID, "ConfBase", 3},
    {"ConfOpponents", 166921526, ConfOpponents::STATIC_CLASS_ID, "ConfBase", 4},
    {"ConfInventoryItem", 216550832, ConfInventoryItem::STATIC_CLASS_ID, "ConfBase", 4},
    {"ConfConsumable", 71359704, ConfConsumable::STATIC_CLASS_ID, "ConfInventoryItem", 5},
    {"ConfSkin", 139317904, ConfSkin::STATIC_CLASS_ID, "ConfInventoryItem", 5},
    {"ConfItemAmount", 161984117, ConfItemAmount::STATIC_CLASS_ID, "", 2},
    {"ConfShopOffer", 194390464, ConfShopOffer::STATIC_CLASS_ID, "", 2},
    {"ConfBaseShopItem", 260977717, ConfBaseShopItem::STATIC_CLASS_ID, "ConfShopOffer", 6},
    {"ConfSkinShopItem", 138756830, ConfSkinShopItem::STATIC_CLASS_ID, "ConfBaseShopItem", 6},
    {"ConfBaseMarketSection", 226085093, ConfBaseMarketSection::STATIC_CLASS_ID, "", 2},
    {"ConfBaseMarket", 187093502, ConfBaseMarket::STATIC_CLASS_ID, "ConfBase", 4},
    {"ConfBaseShop", 139605103, ConfBaseShop::STATIC_CLASS_ID, "ConfBase", 4},
    {"ConfLevelRewardItem", 249130611, ConfLevelRewardItem::STATIC_CLASS_ID, "", 4},
    {"ConfLevelItemRewards", 119711181, ConfLevelItemRewards::STATIC_CLASS_ID, "ConfBase", 5},
    {"ConfOfflineReward", 24295800, ConfOfflineReward::STATIC_CLASS_ID, "ConfBase", 4},
    {"ConfDailyReward", 186249772, ConfDailyReward::STATIC_CLASS_ID, "ConfBase", 3},
    {"ConfDailyRewardDay", 240909120, ConfDailyRewardDay::STATIC_CLASS_ID, "", 1},
    {"ConfDailyRewardItemsCollection", 230940122, ConfDailyRewardItemsCollection::STATIC_CLASS_ID,
     "", 2},
    {"ConfRewardItem", 144057046, ConfRewardItem::STATIC_CLASS_ID, "", 3},
};

TEST(ClassTableTest, EveryClassHasItsIdBaseAndFieldCount) {
    for (const ClassRow& row : kClassTable) {
        // The trace puts the class name into every failure of the loop. A failed ASSERT still ends
        // the whole test, so later rows then go unchecked.
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.static_class_id, row.class_id);

        // The object is created from the specified id, not from the constant, so the factory is
        // tested against the table too.
        const std::shared_ptr<IMetaStruct> object = AutogenBundle::createById(row.class_id);
        ASSERT_NE(object, nullptr);
        EXPECT_EQ(object->CLASS_ID(), row.class_id);
        // The field count is held in two places, the object's own methods and the registry's field
        // list further down, and both must agree with the row.
        EXPECT_EQ(object->getFieldsCount(), row.count);
        EXPECT_EQ(object->getWritableFieldsCount(), row.count);
        EXPECT_NE(dynamic_cast<BaseMetaStruct*>(object.get()), nullptr);

        // The second half looks at the registry's description of the same id, independently of the
        // object created above.
        const TypeInfo* type = AutogenBundle::id2type(row.class_id);
        ASSERT_NE(type, nullptr);
        EXPECT_EQ(type->name, row.name);
        EXPECT_EQ(type->fields.size(), static_cast<size_t>(row.count));
        if (row.base.empty()) {
            // A class without a base among the registered ones is marked by a base id of 0.
            EXPECT_EQ(type->base_class_id, 0u);
        } else {
            // The base is found by its name and compared by id, so this also proves that the base
            // itself is registered.
            const TypeInfo* base = AutogenBundle::FindType(row.base);
            ASSERT_NE(base, nullptr);
            EXPECT_EQ(type->base_class_id, base->class_id);
        }
    }
}

TEST(ClassTableTest, TheRegistryHoldsExactlyTheTable) {
    // The save records share the registry; save_records_test.cpp checks them.
    const auto configs = std::count_if(AutogenBundle::AllTypes().begin(), AutogenBundle::AllTypes().end(),
                                       [](const TypeInfo& type) { return type.name.starts_with("Conf"); });
    // The previous test finds each row in the registry, so equal counts leave no room for a config
    // class that the table lacks.
    EXPECT_EQ(static_cast<size_t>(configs), std::size(kClassTable));
    // 0 is among the unknown ids because it marks the absence of a base and must not resolve to a
    // class. 0x0FFFFFFF is the largest value that 28 bits can hold.
    for (const uint32_t unknown : {0u, 1u, 59245738u, 0x0FFFFFFFu}) {
        SCOPED_TRACE(unknown);
        EXPECT_EQ(AutogenBundle::createById(unknown), nullptr);
        EXPECT_EQ(AutogenBundle::id2type(unknown), nullptr);
    }
}

TEST(ClassTableTest, IsSameOrDerivedFollowsTheBaseChain) {
    // The cases cover a class against itself, one step and two steps up, the reverse direction,
    // siblings and unrelated roots. ConfConsumable, for one, reaches ConfBase through
    // ConfInventoryItem, while ConfSkin and ConfConsumable share that base without being derived
    // from each other. The last rows pin the edges: the 0 stored as a root's base does not count
    // as an ancestor, and an unregistered id is not even the same as itself.
    const struct {
        uint32_t class_id;
        uint32_t base_class_id;
        bool expected;
    } cases[] = {
        {ConfBase::STATIC_CLASS_ID, ConfBase::STATIC_CLASS_ID, true},
        {ConfGameLevels::STATIC_CLASS_ID, ConfBase::STATIC_CLASS_ID, true},
        {ConfConsumable::STATIC_CLASS_ID, ConfBase::STATIC_CLASS_ID, true},
        {ConfSkinShopItem::STATIC_CLASS_ID, ConfShopOffer::STATIC_CLASS_ID, true},
        {ConfBase::STATIC_CLASS_ID, ConfGameLevels::STATIC_CLASS_ID, false},
        {ConfSkin::STATIC_CLASS_ID, ConfConsumable::STATIC_CLASS_ID, false},
        {ConfVec3::STATIC_CLASS_ID, ConfBase::STATIC_CLASS_ID, false},
        // Only ever nested in a ConfBuff, yet a ConfBase all the same.
        {ConfBuffProgression::STATIC_CLASS_ID, ConfBase::STATIC_CLASS_ID, true},
        {ConfBase::STATIC_CLASS_ID, 0, false},
        {1, 1, false},
        {1, ConfBase::STATIC_CLASS_ID, false},
    };
    for (const auto& c : cases) {
        // Both ids are in the trace, since a bare true or false would not tell which pair failed.
        SCOPED_TRACE(testing::Message() << c.class_id << " of " << c.base_class_id);
        EXPECT_EQ(AutogenBundle::IsSameOrDerived(c.class_id, c.base_class_id), c.expected);
    }
}

}  // namespace
}  // namespace game
