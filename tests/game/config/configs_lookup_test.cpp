// Finding entries and configs, walking them, adding and replacing entries, releasing
// resolved configs, and the id helpers.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "bundle_writer.h"
#include "config/configs.h"
#include "failure_message.h"
#include "save/hash.h"
#include "test_configs.h"

namespace game::config_test {
namespace {

// Only strid is set on the config before it is encoded, so the body keeps the class's default id
// and the wanted id travels in the row alone. The row holds the CRC32 of strid, with 0 standing
// for "no string id" when strid is empty.
template <class T>
TestRow RowOf(uint32_t id, std::string strid) {
    T conf;
    conf.strid = strid;
    return {ConfEntry::FMT_BIN, id, strid.empty() ? 0 : Hash::CRC32(strid), T::STATIC_CLASS_ID,
            BodyOf(conf)};
}

// Levels 5 "@levels", boss levels 6 "@boss", a shop 7 "@shop" and a bare config 8
// without a string id.
class ConfigsLookup : public ::testing::Test {
protected:
    ConfigsLookup() {
        // The order of the rows fixes the table indexes the tests use: id 5 is at index 0, 6 at 1,
        // 7 at 2 and 8 at 3.
        const bool loaded = configs_.Load(StreamOf(
            BundleOf({RowOf<TestConfLevels>(5, "@levels"), RowOf<TestConfBossLevels>(6, "@boss"),
                      RowOf<TestConfShop>(7, "@shop"), RowOf<TestConfBase>(8, "")})));
        // GoogleTest's fatal ASSERT macros cannot be used in a constructor, so a failed load is
        // recorded here and the test body still runs.
        EXPECT_TRUE(loaded);
    }

    // An entry that already holds its config, as one made at run time does.
    static ConfEntry EntryHolding(uint32_t id, std::string strid) {
        auto conf = std::make_shared<TestConfLevels>();
        conf->id = id;
        conf->strid = std::move(strid);
        ConfEntry entry;
        entry.id = id;
        entry.class_id = conf->CLASS_ID();
        entry._conf = conf;
        // The status is set by hand because _conf is filled in directly, without going through a
        // lookup. Add and Replace are expected to count an entry that arrives like this in
        // Resolved().
        entry.status = ConfEntry::ST_RESOLVED;
        return entry;
    }

    Configs configs_{TestConfigClasses()};
};

// These queries must be answered from the table alone, without decoding a body, which the zero at
// the end confirms. The flag of the typed EntryExists asks for an exact class match when true and
// also accepts derived classes when false. Entry 6 is a boss level, so as TestConfLevels it is
// refused with true and found with false.
TEST_F(ConfigsLookup, EntryQueriesResolveNothing) {
    EXPECT_TRUE(configs_.EntryExists(5));
    EXPECT_FALSE(configs_.EntryExists(404));
    EXPECT_FALSE((configs_.EntryExists<TestConfLevels>(6, true)));
    EXPECT_TRUE((configs_.EntryExists<TestConfLevels>(6, false)));
    EXPECT_TRUE((configs_.EntryExists<TestConfBossLevels>(6, true)));
    EXPECT_FALSE((configs_.EntryExists<TestConfLevels>(7, false)));
    EXPECT_TRUE((configs_.EntryExists<TestConfBase>(7, false)));
    EXPECT_FALSE((configs_.EntryExists<TestConfBase>(404, false)));
    EXPECT_EQ(configs_.TypeOf(6), TestConfBossLevels::STATIC_CLASS_ID);
    EXPECT_EQ(configs_.TypeOf(404), std::nullopt);
    // The pointer leads into the table itself, not to a copy, so it has the same address as the
    // entry at index 1.
    EXPECT_EQ(configs_.FindEntry("@boss"), &configs_[1]);
    EXPECT_EQ(configs_.FindEntry(404), nullptr);
    EXPECT_EQ(configs_.ValidID("@boss"), 6u);
    EXPECT_EQ(FailureMessage([&] { configs_.ValidID("@none"); }), "Invalid config: @none");
    // The subscript and At take a table index, not an id. With four entries the last valid index
    // is 3, so 4 is the first one out of range.
    EXPECT_THROW(configs_[4], std::out_of_range);
    EXPECT_THROW(configs_.At(4), std::out_of_range);
    EXPECT_EQ(configs_.Resolved(), 0);
}

// A row carries only the hash of a string id, so the text has to come from the decoded body. That
// is why StrID and GetList resolve what they touch, unlike the queries above.
TEST_F(ConfigsLookup, StringIdsComeFromTheResolvedConfigs) {
    EXPECT_EQ(configs_.StrID(6), "@boss");
    EXPECT_EQ(FailureMessage([&] { configs_.StrID(404); }), "Invalid config: 404");
    EXPECT_EQ(configs_.At(2), configs_.Get<TestConfShop>(7));

    // The list follows table order and keeps an empty string for entry 8, so its positions still
    // match the table indexes. Building it resolves the remaining entries, which brings the count
    // to four.
    EXPECT_EQ(configs_.GetList(), (std::vector<std::string>{"@levels", "@boss", "@shop", ""}));
    EXPECT_EQ(configs_.Resolved(), 4);
}

TEST_F(ConfigsLookup, ForeachWalksTheTableInOrder) {
    std::vector<uint32_t> all;
    // The untyped walk hands over entries rather than configs, so it can visit the whole table
    // without decoding anything.
    configs_.Foreach([&all](const ConfEntry& entry) { all.push_back(entry.id); });
    EXPECT_EQ(all, (std::vector<uint32_t>{5, 6, 7, 8}));
    EXPECT_EQ(configs_.Resolved(), 0);

    std::vector<uint32_t> levels;
    // The typed walk also takes derived classes: the boss levels 6 are visited, while the shop 7
    // and the bare config 8 are skipped and stay unresolved.
    configs_.Foreach<TestConfLevels>(
        [&levels](std::shared_ptr<TestConfLevels> conf) { levels.push_back(conf->id); });
    EXPECT_EQ(levels, (std::vector<uint32_t>{5, 6}));
    EXPECT_EQ(configs_.Resolved(), 2) << "only the entries of the class are resolved";

    std::vector<uint32_t> until_boss;
    // A callback that returns a bool can end the walk by returning false. Id 5 returns true and 6
    // returns false, so 6 is still recorded but 7 and 8 are not reached.
    configs_.Foreach<TestConfBase>([&until_boss](std::shared_ptr<TestConfBase> conf) {
        until_boss.push_back(conf->id);
        return conf->id != 6;
    });
    EXPECT_EQ(until_boss, (std::vector<uint32_t>{5, 6}));
}

// Add returns 0 when the entry went in, 1 when the id is already taken and 2 when the string id
// is. Here 10 is free at first and taken the second time, and 11 is a free id whose "@levels"
// belongs to entry 5.
TEST_F(ConfigsLookup, AddRegistersIdAndStringIdOnce) {
    EXPECT_EQ(configs_.Add(10, EntryHolding(10, "@made"), Hash::CRC32("@made")), 0);
    EXPECT_EQ(configs_.Add(10, EntryHolding(10, "@other"), Hash::CRC32("@other")), 1);
    EXPECT_EQ(configs_.Add(11, EntryHolding(11, "@levels"), Hash::CRC32("@levels")), 2);
    EXPECT_EQ(configs_.Add(12, EntryHolding(12, ""), 0), 0);
    // A string id hash of 0 is exempt from the duplicate check, so several entries without a
    // string id can stand side by side.
    EXPECT_EQ(configs_.Add(13, EntryHolding(13, ""), 0), 0);

    // Four loaded entries plus 10, 12 and 13. The two refused ones must leave nothing behind, in
    // the count or under id 11.
    EXPECT_EQ(configs_.Count(), 7u);
    EXPECT_FALSE(configs_.EntryExists(11));
    EXPECT_EQ(configs_.Get<TestConfLevels>("@made")->id, 10u);
    EXPECT_EQ(configs_.Get<TestConfLevels>("@levels")->id, 5u);
    EXPECT_EQ(configs_.Resolved(), 4) << "three added configs and the one just resolved";
}

TEST_F(ConfigsLookup, ReplacePutsTheEntryInIdsPlace) {
    // Resolving entry 5 first makes the swap visible in the count: one resolved config leaves, one
    // comes in, and the total stays at 1.
    configs_.Get<TestConfLevels>(5);
    ASSERT_EQ(configs_.Resolved(), 1);

    EXPECT_TRUE(configs_.Replace(5, EntryHolding(5, "@replaced")));
    EXPECT_FALSE(configs_.Replace(404, EntryHolding(404, "")));

    EXPECT_EQ(configs_.Count(), 4u);
    // Replace leaves the string id lookup as it was. "@levels" still leads to id 5, even though
    // the config now there calls itself "@replaced".
    EXPECT_EQ(configs_.Get<TestConfLevels>("@levels")->strid, "@replaced");
    EXPECT_EQ(configs_.Resolved(), 1);
    // Entry 6 has not been resolved yet, so putting its copy in place of a resolved entry has to
    // lower the count from 1 to 0.
    ConfEntry unresolved = configs_[1];
    EXPECT_TRUE(configs_.Replace(5, unresolved));
    EXPECT_EQ(configs_.Resolved(), 0);
    EXPECT_EQ(configs_.Get<TestConfBossLevels>(5)->strid, "@boss")
        << "the boss entry now sits under id 5";
}

TEST_F(ConfigsLookup, ReleasedConfigsAreDecodedAgain) {
    const std::shared_ptr<TestConfLevels> first = configs_.Get<TestConfLevels>(5);
    TestConfLevels copy = *first;
    // The copy has the same id and content as the entry's config, yet it must not release it:
    // Release goes by the identity of the object, not by its id.
    configs_.Release(copy);
    EXPECT_EQ(configs_.Resolved(), 1) << "a copy is not the entry's config";

    configs_.Release(*first);

    EXPECT_EQ(configs_.Resolved(), 0);
    EXPECT_EQ(configs_.FindEntry(5)->status, ConfEntry::ST_UNRESOLVED);
    const std::shared_ptr<TestConfLevels> second = configs_.Get<TestConfLevels>(5);
    // first still keeps the old object alive, so the new config cannot reuse its address and a
    // different pointer really means a second decode.
    EXPECT_NE(second, first);
    EXPECT_EQ(second->strid, "@levels");
}

TEST_F(ConfigsLookup, MarkedConfigsStayUntilThePurge) {
    const std::shared_ptr<TestConfLevels> levels = configs_.Get<TestConfLevels>(5);
    const std::shared_ptr<TestConfShop> shop = configs_.Get<TestConfShop>(7);

    configs_.MarkReleased(*levels);

    EXPECT_EQ(configs_.FindEntry(5)->status, ConfEntry::ST_MARK_RELEASED);
    // A marked config is still handed out as the same instance and still counts as resolved.
    // Getting it does not lift the mark either, since the purge below releases it all the same.
    EXPECT_EQ(configs_.Get<TestConfLevels>(5), levels);
    EXPECT_EQ(configs_.Resolved(), 2);

    configs_.PurgeMarkedToRelease();

    EXPECT_EQ(configs_.Resolved(), 1);
    EXPECT_EQ(configs_.FindEntry(5)->status, ConfEntry::ST_UNRESOLVED);
    // The purge touches marked entries only, so the shop keeps its instance while the levels are
    // decoded afresh.
    EXPECT_EQ(configs_.Get<TestConfShop>(7), shop);
    EXPECT_NE(configs_.Get<TestConfLevels>(5), levels);
}

TEST(ConfigsIds, IdIsTheCrc28OfTheNameFile) {
    // The literal pins the result itself, so a change to the hash cannot slip through by altering
    // both sides of the next comparison. The id is taken from the name without its "@" and with
    // ".conf.js" appended.
    EXPECT_EQ(Configs::ID("@game_levels"), 84305251u);
    EXPECT_EQ(Configs::ID("@game_levels"), Hash::CRC28("game_levels.conf.js"));
    // The limit counts the "@" too: one "@" and MAX_STRID_LENGTH - 1 letters are just accepted,
    // and one more letter throws, as does an empty name.
    const std::string longest = "@" + std::string(Configs::MAX_STRID_LENGTH - 1, 'x');
    EXPECT_EQ(Configs::ID(longest), Hash::CRC28(longest.substr(1) + ".conf.js"));
    EXPECT_THROW(Configs::ID(longest + "x"), std::out_of_range);
    EXPECT_THROW(Configs::ID(""), std::out_of_range);
}

TEST(ConfigsIds, GeneratedIdsCountUpAboveEveryBundleId) {
    // The counter belongs to no Configs object, so earlier calls in the same process may have
    // advanced it. The test therefore checks the lower bound and the step, not an exact first
    // value.
    const uint32_t first = Configs::GenId();
    EXPECT_GE(first, Configs::MIN_GEN_ID);
    EXPECT_EQ(Configs::GenId(), first + 1);
}

}  // namespace
}  // namespace game::config_test
