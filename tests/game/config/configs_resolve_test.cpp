// Decoding entry bodies on first use: the plain and the LZ4 form, the config's id, the
// shared instance, the polymorphic parts, and every way a body can fail.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "bundle_writer.h"
#include "config/configs.h"
#include "config/temp_buffer.h"
#include "failure_message.h"
#include "save/hash.h"
#include "support/captured_log.h"
#include "test_configs.h"

namespace game::config_test {
namespace {

// An item whose class id the registry does not know.
class UnregisteredItem : public TestShopItem {
public:
    // Only the reported class id differs from a plain TestShopItem, so a shop holding this item
    // fails on the item's class and not on its fields.
    uint32_t CLASS_ID() const override { return 1; }
};

TestConfLevels Levels(std::string title) {
    TestConfLevels levels;
    // No row in these tests has the id 999, so a config that comes out with id 5 can only have got
    // it from the table.
    levels.id = 999;
    levels.strid = "@game_levels";
    levels.levels->assign({3, 1, 2});
    levels.title = std::move(title);
    return levels;
}

// Here strid is the finished hash, not the text. The class id comes from the object itself, so the
// row can also be made for a struct that is no config.
TestRow RowOf(uint32_t id, IMetaStruct& conf, uint32_t strid = 0) {
    return {ConfEntry::FMT_BIN, id, strid, conf.CLASS_ID(), BodyOf(conf)};
}

// Load only reads the table, so a bad body goes unnoticed until Find decodes it. The message
// returned is that of the resolve step.
std::string ResolveFailure(const TestRow& row) {
    Configs configs(TestConfigClasses());
    configs.Load(StreamOf(BundleOf({row})));
    return FailureMessage([&] { configs.Find<IMetaStruct>(row.id); });
}

TEST(ConfigsResolve, DecodesOnFirstUseAndSharesOneInstance) {
    TestConfLevels levels = Levels("Road");
    TestConfShop shop;
    // The strid of "@game_levels" as zlib computes it, written out to pin the rule.
    const std::vector<TestRow> rows = {RowOf(7, shop), RowOf(5, levels, 3257797026u)};
    Configs configs(TestConfigClasses());
    ASSERT_TRUE(configs.Load(StreamOf(BundleOf(rows))));

    const std::shared_ptr<TestConfLevels> found = configs.Get<TestConfLevels>("@game_levels");

    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->levels, levels.levels);
    EXPECT_EQ(found->title, "Road");
    EXPECT_EQ(found->strid, "@game_levels");
    EXPECT_EQ(found->id, 5u) << "the table's id replaces the one in the body";
    EXPECT_EQ(configs.Resolved(), 1);
    EXPECT_EQ(configs.FindEntry(5)->status, ConfEntry::ST_RESOLVED);
    EXPECT_EQ(configs.FindEntry(7)->status, ConfEntry::ST_UNRESOLVED);
    // Whether asked for by id, by string id or as a base class, the entry answers with the pointer
    // it made first, so the body is decoded once and the count stays at 1.
    EXPECT_EQ(configs.Get<TestConfLevels>(5), found);
    EXPECT_EQ(configs.Get<TestConfBase>("@game_levels"), found)
        << "a base class finds the derived config";
    EXPECT_EQ(configs.Resolved(), 1);
}

// The Find family answers null both for an unknown key and for a config of another class. Get
// turns the same two cases into one failure that quotes the key as the caller gave it, a number or
// a string id.
TEST(ConfigsResolve, AConfigOfAnotherClassIsNotFound) {
    TestConfLevels levels = Levels("Road");
    Configs configs(TestConfigClasses());
    ASSERT_TRUE(configs.Load(StreamOf(BundleOf({RowOf(5, levels, Hash::CRC32("@game_levels"))}))));

    EXPECT_EQ(configs.Find<TestConfShop>(5), nullptr);
    EXPECT_EQ(configs.FindByStrID<TestConfShop>("@game_levels"), nullptr);
    // The class rule works in one direction: a derived config is found as its base, but plain
    // levels are not found as boss levels.
    EXPECT_EQ(configs.FindByID<TestConfBossLevels>(5), nullptr);
    EXPECT_EQ(configs.Find<TestConfLevels>(6), nullptr);
    EXPECT_EQ(configs.Find<TestConfLevels>("@missing"), nullptr);
    struct Case {
        std::function<void()> get;
        const char* message;
    };
    const std::vector<Case> cases = {
        {[&] { configs.Get<TestConfShop>(5); }, "Invalid config: 5"},
        {[&] { configs.Get<TestConfShop>("@game_levels"); }, "Invalid config: @game_levels"},
        {[&] { configs.Get<TestConfLevels>(6); }, "Invalid config: 6"},
        {[&] { configs.Get<TestConfLevels>("@missing"); }, "Invalid config: @missing"},
    };
    for (const Case& c : cases) EXPECT_EQ(FailureMessage(c.get), c.message);
}

TEST(ConfigsResolve, AnLz4BodyDecodesToItsStatedLength) {
    // 7 bytes of framing and a 993-byte title make a body of exactly 1000 bytes.
    TestConfLevels levels;
    // The framing is one byte each for the array header, the id, the empty string id and the empty
    // level list, and three for the header of a string longer than 255 bytes. That makes 4 + 3 +
    // 993 = 1000.
    levels.title.assign(993, 'q');
    const Bytes body = BodyOf(levels);
    ASSERT_EQ(body.size(), 1000u);
    const Bytes stored = Lz4BodyOf(body);
    // A run of one letter packs well. The stored form must be shorter than the body, or mixing up
    // the two lengths could go unnoticed.
    ASSERT_LT(stored.size(), body.size());
    Configs configs(TestConfigClasses());
    ASSERT_TRUE(
        configs.Load(StreamOf(BundleOf({{ConfEntry::FMT_LZ4, 5, 0, levels.CLASS_ID(), stored}}))));

    const std::shared_ptr<TestConfLevels> found = configs.Get<TestConfLevels>(5);

    EXPECT_EQ(found->title, levels.title);
    // The maximum is kept for the whole process, so other tests may have raised it already. All
    // that holds here is that it has reached the 1000 bytes this body needs.
    EXPECT_GE(TempBuffer::MaxSize(), 1000u);
}

TEST(ConfigsResolve, PolymorphicPartsComeFromTheFactory) {
    TestConfShop shop;
    auto plain = std::make_shared<TestShopItem>();
    plain->price = 10;
    auto skin = std::make_shared<TestSkinItem>();
    skin->price = 20;
    skin->skin = "red";
    // One item of the base class and one derived from it share a list, so the reader has to choose
    // the class item by item.
    shop.items->assign({plain, skin});
    Configs configs(TestConfigClasses());
    ASSERT_TRUE(configs.Load(StreamOf(BundleOf({RowOf(9, shop)}))));

    const std::shared_ptr<TestConfShop> found = configs.Get<TestConfShop>(9);

    ASSERT_EQ(found->items->size(), 2u);
    EXPECT_EQ(found->items->at(0)->CLASS_ID(), TestShopItem::STATIC_CLASS_ID);
    // The cast succeeds only if the factory built a real TestSkinItem. Reading it as the base
    // class would give null here and lose the skin field.
    const auto read_skin = std::dynamic_pointer_cast<TestSkinItem>(found->items->at(1));
    ASSERT_NE(read_skin, nullptr);
    EXPECT_EQ(read_skin->price, 20u);
    EXPECT_EQ(read_skin->skin, "red");
}

TEST(ConfigsResolve, BodyFailures) {
    const uint32_t levels_class = TestConfLevels::STATIC_CLASS_ID;
    // The factory can build this class, so the failure comes one step later, when the result turns
    // out to be no config.
    TestPart part;
    TestConfShop shop;
    // The shop's own class is known and only the item inside it is not. The failure is therefore
    // reported as a bad read of config 5, not as an unknown config class.
    shop.items->push_back(std::make_shared<UnregisteredItem>());
    struct Case {
        const char* what;
        TestRow row;
        std::string message;
    };
    // Each row breaks one thing. 0x91 opens an array of one field where levels have four, and a
    // bare 0x05 is a number where an array must stand. The str8 row has all four fields in order,
    // 5, "x", an empty list and an empty string, so only the 0xd9 text form can be what is
    // refused.
    const std::vector<Case> cases = {
        {"reserved LZ4 reference",
         {ConfEntry::FMT_LZ4_REF, 5, 0, levels_class, {0x90}},
         "Unknown entry format: 3"},
        {"too few fields",
         {ConfEntry::FMT_BIN, 5, 0, levels_class, {0x91, 0x05}},
         "Bad config read 5 DATA_MISSING"},
        {"not an array",
         {ConfEntry::FMT_BIN, 5, 0, levels_class, {0x05}},
         "Bad config read 5 TYPE_DONT_MATCH"},
        {"str8 text",
         {ConfEntry::FMT_BIN, 5, 0, levels_class, {0x94, 0x05, 0xd9, 0x01, 'x', 0x90, 0xa0}},
         "Bad config read 5 GENERIC"},
        {"unknown class",
         {ConfEntry::FMT_BIN, 5, 0, 123, {0x90}},
         "Unknown config class 123 for 5"},
        {"not a config", RowOf(5, part), "Bad config cast 5"},
        {"unknown polymorphic class", RowOf(5, shop), "Bad config read 5 TYPE_DONT_MATCH"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ResolveFailure(c.row), c.message) << c.what;
    }
}

TEST(ConfigsResolve, LenientModeAnswersNullAndResolvesLater) {
    CapturedLog log;
    Configs configs(TestConfigClasses());
    // With strict checking off, a body that cannot be decoded is logged as a warning and answered
    // with null instead of an exception.
    configs.SetStrictLoadingVerification(false);
    ASSERT_TRUE(configs.Load(StreamOf(
        BundleOf({{ConfEntry::FMT_BIN, 5, 0, TestConfLevels::STATIC_CLASS_ID, {0x91, 0x05}}}))));

    EXPECT_EQ(configs.Find<TestConfLevels>(5), nullptr);
    // Index 0 is the same entry 5. The failed attempt left it unresolved, so this call tries to
    // decode it again.
    EXPECT_EQ(configs.At(0), nullptr);

    EXPECT_EQ(configs.Resolved(), 0);
    EXPECT_EQ(configs.FindEntry(5)->status, ConfEntry::ST_UNRESOLVED);
    // Two equal warnings, one for each attempt, show that a failure is not remembered.
    EXPECT_EQ(log.warnings,
              std::vector<std::string>(2, "Loading failed! Bad config read 5 DATA_MISSING"));
}

}  // namespace
}  // namespace game::config_test
