// The inventory: coins and keys as ordinary entries, purchases, the equip slot rule, and
// the save round trip.

#include "market/inventory.h"

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>
#include <vector>

#include "support/meta_fixture.h"

namespace game::meta_test {
namespace {

using enum EnumConsumable;

// Exercises an inventory that keeps a purchased list and an equipped list, both in a stable order
// that IdsOf turns into plain ids for comparison. Coins and keys go through the consumable calls
// but land in the same purchased list as skins and hats. Equipping draws on owned entries and
// holds one item per slot, and a save record carries both lists to another inventory. Entries look
// up their item in the configs, so the fixture's service root must have them set.
std::vector<uint32_t> IdsOf(const Inventory::EntryList& entries) {
    std::vector<uint32_t> ids;
    for (const auto& entry : entries) ids.push_back(entry->ID());
    return ids;
}

class InventoryTest : public MetaTest {
protected:
    Inventory inventory;
};

TEST_F(InventoryTest, CoinsAndKeysAreAddedAndSpentNeverBelowZero) {
    struct Step {
        const char* name;
        EnumConsumable type;
        int64_t change;  // added when positive, removed when negative
        uint32_t total;
    };
    // The steps build on one another, so their order matters: removing 10 from 3 stops at 0, and
    // the later 250 coins start from that zero. Keys keep their own total in between.
    const Step steps[] = {
        {"3 coins", COIN, 3, 3},
        {"10 coins removed from 3", COIN, -10, 0},
        {"a key", KEY, 1, 1},
        {"the last key spent", KEY, -1, 0},
        {"coins again", COIN, 250, 250},
        {"part of them spent", COIN, -100, 150},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        // The sign picks the call below; the amount itself is passed unsigned, so a negative
        // change is negated while still 64 bits wide.
        const auto amount = static_cast<uint32_t>(step.change < 0 ? -step.change : step.change);
        const uint32_t total = step.change < 0 ? inventory.RemoveConsumableItem(step.type, amount)
                                               : inventory.AddConsumableItem(step.type, amount);
        EXPECT_EQ(total, step.total);
        EXPECT_EQ(inventory.GetConsumableItemAmount(step.type), step.total);
    }
    // A spent consumable is still an entry of its own: one per id, in the order received.
    EXPECT_TRUE(inventory.IsPurchasedItem(kKey));
    EXPECT_EQ(IdsOf(inventory.Purchased()), (std::vector<uint32_t>{kCoin, kKey}));
    EXPECT_EQ(inventory.GetItemAmount(kCoin), 150u);
}

TEST_F(InventoryTest, AmountsStopAtTheLargestInsteadOfWrappingAround) {
    constexpr uint32_t kMost = std::numeric_limits<uint32_t>::max();
    inventory.AddConsumableItem(COIN, kMost - 5);
    // Plain 32-bit addition would wrap here to 4, and the skin's extra one below would wrap to 0.
    EXPECT_EQ(inventory.AddConsumableItem(COIN, 10), kMost);
    inventory.AddPurchaseItem(kRedSkin, kMost);
    inventory.AddPurchaseItem(kRedSkin, 1);
    EXPECT_EQ(inventory.GetItemAmount(kRedSkin), kMost);
}

TEST_F(InventoryTest, AValueThatNamesNoConsumableIsRefused) {
    EXPECT_THROW(inventory.AddConsumableItem(static_cast<EnumConsumable>(5), 1), std::out_of_range);
    EXPECT_THROW(inventory.GetConsumableItemAmount(static_cast<EnumConsumable>(-1)), std::out_of_range);
    // The refused add must throw before it creates an entry.
    EXPECT_TRUE(inventory.Purchased().empty());
}

TEST_F(InventoryTest, PurchasesAddUpAndSettingReplacesTheAmount) {
    inventory.AddPurchaseItem(kRedSkin, 1);
    inventory.AddPurchaseItem(kRedSkin, 2);
    // Added by item id but read back as a consumable: both ways reach the same entry.
    inventory.AddPurchaseItem(kCoin, 40);
    EXPECT_EQ(inventory.GetItemAmount(kRedSkin), 3u);
    EXPECT_EQ(inventory.GetConsumableItemAmount(COIN), 40u);
    inventory.SetOrCreatePurchasedItem(kRedSkin, 0);
    EXPECT_EQ(inventory.GetItemAmount(kRedSkin), 0u);
    // Ownership means having an entry, not a positive amount. Both skins report 0, and only this
    // call tells them apart.
    EXPECT_TRUE(inventory.IsPurchasedItem(kRedSkin));
    EXPECT_FALSE(inventory.IsPurchasedItem(kBlueSkin));
    EXPECT_EQ(inventory.GetItemAmount(kBlueSkin), 0u);
}

TEST_F(InventoryTest, EquippingFillsOneItemPerSlot) {
    for (const uint32_t id : {kRedSkin, kBlueSkin, kHat, kSticker}) inventory.AddPurchaseItem(id, 1);

    EXPECT_TRUE(inventory.TryEquipItem(kRedSkin));
    EXPECT_TRUE(inventory.TryEquipItem(kHat));
    EXPECT_TRUE(inventory.TryEquipItem(kBlueSkin)) << "replaces the red skin in its place";
    // The blue skin takes over the red one's position instead of going to the end, so the hat
    // stays second.
    EXPECT_EQ(IdsOf(inventory.Equipped()), (std::vector<uint32_t>{kBlueSkin, kHat}));
    EXPECT_FALSE(inventory.IsEquippedItem(kRedSkin));
    EXPECT_TRUE(inventory.IsPurchasedItem(kRedSkin));

    struct Refused {
        const char* name;
        uint32_t id;
    };
    for (const Refused r : {Refused{"already equipped", kBlueSkin}, Refused{"no slot", kSticker},
                            Refused{"a consumable", kCoin}, Refused{"not owned", 1099}}) {
        SCOPED_TRACE(r.name);
        // The coins are owned first, so the refusal comes from their being a consumable and not
        // from a missing entry.
        if (r.id == kCoin) inventory.AddConsumableItem(COIN, 5);
        EXPECT_FALSE(inventory.TryEquipItem(r.id));
        EXPECT_EQ(IdsOf(inventory.Equipped()), (std::vector<uint32_t>{kBlueSkin, kHat}));
    }
}

TEST_F(InventoryTest, AnEquippedEntryIsTheOwnedOne) {
    inventory.AddPurchaseItem(kHat, 1);
    inventory.TryEquipItem(kHat);
    inventory.AddPurchaseItem(kHat, 2);
    Inventory::Entry equipped;
    ASSERT_TRUE(inventory.IsEquippedItem(kHat, equipped));
    // Bought once, equipped, then bought twice more: the equipped entry shows 1 + 2 = 3, so it is
    // shared with the purchased list and not a copy made when equipping.
    EXPECT_EQ(equipped->Amount, 3u);
}

TEST_F(InventoryTest, SaveAndLoadKeepBothListsInOrderWithZeroAmounts) {
    inventory.AddPurchaseItem(kHat, 1);
    inventory.AddConsumableItem(COIN, 5);
    inventory.AddConsumableItem(KEY, 2);
    // Spends both keys, leaving an entry with amount 0 that must still survive the save.
    inventory.RemoveConsumableItem(KEY, 2);
    inventory.AddPurchaseItem(kRedSkin, 1);
    inventory.TryEquipItem(kRedSkin);
    inventory.TryEquipItem(kHat);

    DataGame record;
    inventory.Save(record);
    // Four entries in the order received: hat, coin, key, red skin. Index 1 is therefore the coins
    // and index 2 the spent keys.
    ASSERT_EQ(record.inventory.purchased->size(), 4u);
    EXPECT_EQ((*record.inventory.purchased)[1].protoId, kCoin);
    EXPECT_EQ((*record.inventory.purchased)[1].amount, 5u);
    EXPECT_EQ((*record.inventory.purchased)[2].amount, 0u);

    Inventory loaded;
    loaded.Load(record);
    EXPECT_EQ(IdsOf(loaded.Purchased()), (std::vector<uint32_t>{kHat, kCoin, kKey, kRedSkin}));
    // Equipped order is the order of equipping, red skin first, which differs from the purchase
    // order above.
    EXPECT_EQ(IdsOf(loaded.Equipped()), (std::vector<uint32_t>{kRedSkin, kHat}));
    EXPECT_EQ(loaded.GetConsumableItemAmount(COIN), 5u);
    EXPECT_TRUE(loaded.IsPurchasedItem(kKey));
    EXPECT_EQ(loaded.GetConsumableItemAmount(KEY), 0u);
}

TEST_F(InventoryTest, AnItemTheConfigsNoLongerKnowIsKeptButNeverEquipped) {
    DataGame record;
    DataItem gone;
    // An id the loaded configs do not contain, placed in both lists ahead of a known hat.
    gone.protoId = 4242;
    gone.amount = 1;
    DataItem hat;
    hat.protoId = kHat;
    hat.amount = 1;
    record.inventory.purchased = std::vector<DataItem>{gone, hat};
    record.inventory.equipped = std::vector<DataItem>{gone};
    inventory.Load(record);

    EXPECT_TRUE(inventory.IsPurchasedItem(kHat));
    EXPECT_TRUE(inventory.IsPurchasedItem(4242));
    EXPECT_EQ(inventory.Purchased().front()->Item(), nullptr);
    // The slot comes from the item's config, so without one the entry cannot name a slot and
    // throws; equipping it merely returns false.
    EXPECT_THROW(inventory.Purchased().front()->SlotType(), GameException);
    EXPECT_FALSE(inventory.TryEquipItem(4242));
    EXPECT_TRUE(inventory.TryEquipItem(kHat)) << "the unknown equipped entry holds no slot";

    DataGame saved;
    inventory.Save(saved);
    EXPECT_EQ((*saved.inventory.purchased)[0].protoId, 4242u);
    // Saving keeps the unknown entry at the front and adds the hat after it, so loading and saving
    // loses nothing the player owned.
    ASSERT_EQ(saved.inventory.equipped->size(), 2u);
    EXPECT_EQ((*saved.inventory.equipped)[0].protoId, 4242u);
}

TEST_F(InventoryTest, AnEntryNeedsTheServiceRootsConfigs) {
    root->SetConfigs(nullptr);
    // The entry fails while being made, before it reaches the list, so a failed purchase leaves
    // the inventory empty.
    EXPECT_THROW(inventory.AddPurchaseItem(kHat, 1), engine::NullReferenceException);
    EXPECT_TRUE(inventory.Purchased().empty());
}

}  // namespace
}  // namespace game::meta_test
