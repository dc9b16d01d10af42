// Config bodies as the bundle stores them, through the real MessagePack writer and
// reader, and the defaults of fresh and reset configs.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "generated/autogen_bundle.h"
#include "generated/configs.h"
#include "support/sync_test_support.h"

namespace game {
namespace {

using sync_test::Bytes;
using sync_test::ReadStruct;
using sync_test::WriteStruct;

// Expected bodies are pieced together from raw bytes and texts, in the order in which the writer
// emits them.
void Append(std::vector<uint8_t>& out, const std::vector<uint8_t>& more) {
    out.insert(out.end(), more.begin(), more.end());
}

// A short text as the writer stores it: the one-byte raw header, then the bytes.
std::vector<uint8_t> Text(std::string_view text) {
    // The length sits in the low five bits of the header, so this holds for texts of up to 31
    // bytes. "@game_levels" has 12 and starts with 0xac.
    std::vector<uint8_t> out{static_cast<uint8_t>(0xa0 + text.size())};
    for (const char c : text) out.push_back(static_cast<uint8_t>(c));
    return out;
}

MetaIoError ReadConfig(const std::vector<uint8_t>& body, IMetaStruct& config) {
    // The registry's factory goes along because a polymorphic member stores only a class id, from
    // which the reader has to make the object.
    return ReadStruct(body, config, &AutogenBundle::createById);
}

TEST(ConfigBodiesTest, CreateByIdMakesAnEmptyGameLevels) {
    const auto levels =
        std::dynamic_pointer_cast<ConfGameLevels>(AutogenBundle::createById(12114033));
    // The cast gives null both for a missing object and for one of another class, so this one
    // check covers both before the fields are read.
    ASSERT_NE(levels, nullptr);
    EXPECT_EQ(levels->id, 0u);
    EXPECT_EQ(levels->strid, "");
    EXPECT_EQ(levels->originalPattern.sequence, std::vector<EnumLevelType>{});
    EXPECT_EQ(levels->original, std::vector<uint32_t>{});
    // Both lists must be present before they are dereferenced below: a fresh config holds empty
    // lists, not absent ones.
    ASSERT_TRUE(levels->customPatterns && levels->levels);
    EXPECT_TRUE(levels->customPatterns->empty());
    EXPECT_TRUE(levels->levels->empty());
}

TEST(ConfigBodiesTest, GameLevelsBodyIsSixElementsWithNestedArrays) {
    ConfGameLevels levels;
    levels.id = 5;
    levels.strid = "@game_levels";
    levels.original->assign({1, 2});
    levels.originalPattern.sequence->assign({EnumLevelType::COMMON, EnumLevelType::BOSS});
    ConfLevelData reward;
    reward.levelID = 7;
    reward.levelType = EnumLevelType::REWARD;
    ConfLevelData boss;
    boss.levelID = 200;
    boss.levelType = EnumLevelType::BOSS;
    levels.levels->assign({reward, boss});

    // 0x96 opens an array of six elements, one for each field with the inherited id and strid
    // first, and 0x05 is the id.
    std::vector<uint8_t> expected = Bytes({0x96, 0x05});
    Append(expected, Text("@game_levels"));
    // Structures nested by value are arrays of their own without a class id. The level id 7 fits
    // into one byte, while 200 is above 127 and needs the uint8 marker 0xcc before 0xc8.
    Append(expected, Bytes({0x92, 0x01, 0x02,           // original
                            0x91, 0x92, 0x01, 0x03,     // originalPattern: [[COMMON, BOSS]]
                            0x90,                       // customPatterns
                            0x92, 0x92, 0x07, 0x02,     // levels: [7, REWARD],
                            0x92, 0xcc, 0xc8, 0x03}));  // [200 as uint8, BOSS]
    const std::vector<uint8_t> body = WriteStruct(levels);
    // Comparing the bytes before reading them back keeps a mistake shared by writer and reader
    // from cancelling itself out.
    EXPECT_EQ(body, expected);

    ConfGameLevels read;
    ASSERT_EQ(ReadConfig(body, read), MetaIoError::NONE);
    EXPECT_EQ(read.strid, "@game_levels");
    EXPECT_EQ(*read.original, (std::vector<uint32_t>{1, 2}));
    EXPECT_EQ(*read.originalPattern.sequence,
              (std::vector<EnumLevelType>{EnumLevelType::COMMON, EnumLevelType::BOSS}));
    // The size is asserted first because the next lines index the second element.
    ASSERT_EQ(read.levels->size(), 2u);
    EXPECT_EQ((*read.levels)[1].levelID, 200u);
    EXPECT_EQ((*read.levels)[1].levelType, EnumLevelType::BOSS);
}

TEST(ConfigBodiesTest, LevelRewardItemCarriesItsShopItemWithClassId) {
    ConfLevelRewardItem reward;
    reward.openPreviewIcon = "o";
    reward.hidedPreviewIcon = "h";
    // The member is declared with the base item class, so storing a ConfSkinShopItem in it forces
    // the writer to record which class it was.
    auto skin = std::make_shared<ConfSkinShopItem>();
    skin->price = 5;
    reward.item = skin;
    reward.itemType = EnumShopType::SKIN;

    std::vector<uint8_t> expected = Bytes({0x94});
    Append(expected, Text("o"));
    Append(expected, Text("h"));
    // 0x97 means seven elements: the class id and the six fields of the item. The id 138756830 is
    // 0x084542de, written high byte first after the uint32 marker 0xce. The itemAmount inside has
    // a fixed class, so it is just 0x92 and two zeros.
    Append(expected, Bytes({0x97, 0xce, 0x08, 0x45, 0x42, 0xde,  // class id 138756830
                            0x05, 0x92, 0x00, 0x00,              // price, itemAmount
                            0xa0, 0xa0, 0xa0, 0x00,              // three paths, grade
                            0x01}));                             // itemType SKIN
    const std::vector<uint8_t> body = WriteStruct(reward);
    EXPECT_EQ(body, expected);

    ConfLevelRewardItem read;
    ASSERT_EQ(ReadConfig(body, read), MetaIoError::NONE);
    // Reading the price through the base pointer would not show the class, so the cast checks that
    // the reader really made the derived one.
    const auto read_skin = std::dynamic_pointer_cast<ConfSkinShopItem>(read.item);
    ASSERT_NE(read_skin, nullptr);
    EXPECT_EQ(read_skin->price, 5u);
    EXPECT_EQ(read.itemType, EnumShopType::SKIN);
}

// One polymorphic shop item: the class id, then the six shop-item fields.
void WriteShopItem(MsgPackDataWriter& w, uint32_t class_id, uint32_t price,
                   std::string_view preview) {
    // The elements of a braced list are evaluated from left to right, so the listing order is the
    // order of the bytes. All the calls have run before the first result is checked. The inner
    // container of 2 is the itemAmount, with amount 1 and a protoId.
    for (const MetaIoError err :
         {w.BeginContainer(7), w.WriteU32(class_id), w.WriteU32(price), w.BeginContainer(2),
          w.WriteU32(1), w.WriteU32(166039439), w.EndContainer(), w.WriteString(preview),
          w.WriteString("open.png"), w.WriteString("hided.png"), w.WriteI32(1), w.EndContainer()}) {
        // ASSERT_EQ leaves only the helper it stands in, which is also why these helpers return
        // void.
        ASSERT_EQ(err, MetaIoError::NONE);
    }
}

// A skin shop's fields up to its list of count items.
void WriteShopHead(MsgPackDataWriter& w, uint32_t count) {
    // Two containers stay open on return, the shop and its item list. The caller has to write
    // exactly count items and then call EndContainer twice.
    for (const MetaIoError err : {w.BeginContainer(4), w.WriteU32(9), w.WriteString("@shop"),
                                  w.WriteI32(1), w.BeginContainer(count)}) {
        ASSERT_EQ(err, MetaIoError::NONE);
    }
}

TEST(ConfigBodiesTest, ShopItemsBecomeTheClassTheirIdNames) {
    ByteBuffer bytes;
    MsgPackDataWriter w(bytes);
    WriteShopHead(w, 2);
    WriteShopItem(w, 138756830, 50, "Skins/Red");
    WriteShopItem(w, 260977717, 70, "Boxes/Key");
    // The first call closes the item list and the second the shop, matching the two containers
    // that WriteShopHead left open.
    ASSERT_EQ(w.EndContainer(), MetaIoError::NONE);
    ASSERT_EQ(w.EndContainer(), MetaIoError::NONE);

    ConfBaseShop shop;
    ASSERT_EQ(ReadConfig(bytes.ToVector(), shop), MetaIoError::NONE);
    EXPECT_EQ(shop.shopType, EnumShopType::SKIN);
    ASSERT_EQ(shop.confItems->size(), 2u);
    const std::shared_ptr<ConfBaseShopItem>& skin = (*shop.confItems)[0];
    const std::shared_ptr<ConfBaseShopItem>& plain = (*shop.confItems)[1];
    EXPECT_NE(std::dynamic_pointer_cast<ConfSkinShopItem>(skin), nullptr);
    EXPECT_EQ(plain->CLASS_ID(), ConfBaseShopItem::STATIC_CLASS_ID);
    // The plain item must stay plain: an object of the derived class would still have the right
    // fields but fail here.
    EXPECT_EQ(std::dynamic_pointer_cast<ConfSkinShopItem>(plain), nullptr);
    EXPECT_EQ(skin->price, 50u);
    EXPECT_EQ(skin->itemAmount.protoId, 166039439u);
    EXPECT_EQ(skin->previewPath, "Skins/Red");
    EXPECT_EQ(skin->grade, EnumGrade::LEGENDARY);
    EXPECT_EQ(plain->previewPath, "Boxes/Key");
}

TEST(ConfigBodiesTest, AShopItemOfAnotherClassIsRefused) {
    ByteBuffer bytes;
    MsgPackDataWriter w(bytes);
    // A ConfItemAmount where a shop item belongs.
    for (const MetaIoError err :
         {w.BeginContainer(4), w.WriteU32(9), w.WriteString(""), w.WriteI32(0), w.BeginContainer(1),
          w.BeginContainer(3), w.WriteU32(ConfItemAmount::STATIC_CLASS_ID), w.WriteU32(1),
          w.WriteU32(2), w.EndContainer(), w.EndContainer(), w.EndContainer()}) {
        ASSERT_EQ(err, MetaIoError::NONE);
    }
    ConfBaseShop shop;
    // The bytes are well formed and the registry knows ConfItemAmount, so nothing but the class
    // check against the list's item type can refuse this body.
    EXPECT_EQ(ReadConfig(bytes.ToVector(), shop), MetaIoError::GENERIC);
}

// The class check remembers its answers per class: a right class read first must not let a
// wrong one through after it in the same list.
TEST(ConfigBodiesTest, AWrongClassAfterARightOneInTheSameListIsRefused) {
    ByteBuffer bytes;
    MsgPackDataWriter w(bytes);
    // The list announces two items, the valid one written next and the wrong one after it, so the
    // reader has already accepted a class when it meets the bad one.
    WriteShopHead(w, 2);
    WriteShopItem(w, 138756830, 50, "Skins/Red");
    // The three elements are the class id and the two fields of ConfItemAmount. The three closing
    // calls then end the item, the list and the shop.
    for (const MetaIoError err : {w.BeginContainer(3), w.WriteU32(ConfItemAmount::STATIC_CLASS_ID), w.WriteU32(1),
                                  w.WriteU32(2), w.EndContainer(), w.EndContainer(), w.EndContainer()}) {
        ASSERT_EQ(err, MetaIoError::NONE);
    }
    ConfBaseShop shop;
    EXPECT_EQ(ReadConfig(bytes.ToVector(), shop), MetaIoError::GENERIC);
}

// Checks a fresh T, then one changed by change and reset.
template <class T, class Change, class Check>
void ExpectDefaults(Change change, Check check) {
    T fresh;
    {
        // The inner block ends this trace before the second half begins, so a failure is labelled
        // either "fresh" or "reset" and not both.
        SCOPED_TRACE("fresh");
        check(fresh);
    }
    T changed;
    // The change has to touch each value that check looks at, since a field left at its default
    // would pass even if reset forgot it.
    change(changed);
    changed.reset();
    SCOPED_TRACE("reset");
    check(changed);
}

TEST(ConfigBodiesTest, FreshAndResetConfigsHoldTheirDefaults) {
    // The title's default is the text "buff", so a reset that merely cleared the strings would
    // fail.
    ExpectDefaults<ConfBuffPresenter>(
        [](ConfBuffPresenter& p) {
            p.title = "speed";
            p.icon = "Icons/Speed";
        },
        [](const ConfBuffPresenter& p) {
            EXPECT_EQ(p.title, "buff");
            EXPECT_EQ(p.icon, "");
        });
    // The id is inherited from ConfBase through ConfInventoryItem, so this also shows that reset
    // reaches up the base chain.
    ExpectDefaults<ConfConsumable>(
        [](ConfConsumable& c) {
            c.id = 3;
            c.itemType = EnumItemType::CONSUMABLE;
            c.slotType = EnumSlotType::Slot3;
            c.type = EnumConsumable::KEY;
        },
        [](const ConfConsumable& c) {
            EXPECT_EQ(c.id, 0u);
            EXPECT_EQ(c.itemType, EnumItemType::Type2);
            EXPECT_EQ(c.slotType, EnumSlotType::Slot2);
            EXPECT_EQ(c.type, EnumConsumable::COIN);
        });
    ExpectDefaults<ConfLevelRewardItem>(
        [](ConfLevelRewardItem& r) {
            // The item is used without a null check because a fresh reward already owns one, which
            // the fresh half of ExpectDefaults has just checked.
            r.item->price = 8;
            r.itemType = EnumShopType::ANIMATION;
        },
        [](const ConfLevelRewardItem& r) {
            // A reset reward must hold a plain ConfBaseShopItem with price 0, not a null pointer
            // and not the item that was changed.
            ASSERT_NE(r.item, nullptr);
            EXPECT_EQ(r.item->CLASS_ID(), ConfBaseShopItem::STATIC_CLASS_ID);
            EXPECT_EQ(r.item->price, 0u);
            EXPECT_EQ(r.itemType, EnumShopType::NONE);
        });
    ExpectDefaults<ConfDailyRewardItemsCollection>(
        [](ConfDailyRewardItemsCollection& c) {
            // The changes go into a list and two levels down into reserveItem, so reset has to
            // clear nested structures and not only direct members.
            c.uniqueItems->emplace_back();
            c.reserveItem.item.amount = 4;
            c.reserveItem.canMultiplie = true;
        },
        [](const ConfDailyRewardItemsCollection& c) {
            // The list has to be present and empty, which is a different state from an absent
            // list.
            ASSERT_TRUE(c.uniqueItems.has_value());
            EXPECT_TRUE(c.uniqueItems->empty());
            EXPECT_EQ(c.reserveItem.item.amount, 0u);
            EXPECT_FALSE(c.reserveItem.canMultiplie);
        });
}

}  // namespace
}  // namespace game
