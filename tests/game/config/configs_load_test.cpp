// Reading the bundle's header and table: every check and its message, the strict and the
// lenient mode, and what loading leaves behind.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bundle_writer.h"
#include "config/configs.h"
#include "failure_message.h"
#include "save/hash.h"
#include "support/captured_log.h"
#include "test_configs.h"
#include "util/game_exception.h"

namespace game::config_test {
namespace {


// Feeds hand-made bundles to Configs::Load and checks the entries, the messages and the state it
// leaves. Row makes a valid row with a one-byte body, the helpers of bundle_writer.h turn rows or
// raw table bytes into a stream, and a test spoils just the part it is about. Loading is strict
// unless a test switches that off: a broken table throws, while in lenient mode it logs a warning
// and returns false. Load only records where each body lies, so several tests pass a table with no
// bodies behind it.
TestRow Row(uint32_t id, uint32_t strid, uint32_t format = ConfEntry::FMT_BIN) {
    return {format, id, strid, kLevels, {0x90}};
}

std::string LoadFailure(const Bytes& bundle) {
    // Every call loads into a new Configs, so ids from one case cannot collide with those of the
    // next.
    return FailureMessage([&bundle] { Configs(TestConfigClasses()).Load(StreamOf(bundle)); });
}

TEST(ConfigsLoad, ReadsTheTableAndLogsItsShape) {
    CapturedLog log;
    Configs configs(TestConfigClasses());
    const std::vector<TestRow> rows = {Row(5, Hash::CRC32("@a")), Row(6, 0, ConfEntry::FMT_LZ4),
                                       Row(7, 0), Row(8, 0, ConfEntry::FMT_LZ4_REF),
                                       Row(9, 0, ConfEntry::FMT_FILE_REF)};
    // Built separately because its length is needed below for the stream position and for the
    // logged header size.
    const Bytes table = TableOf(rows);

    ASSERT_TRUE(configs.Load(StreamOf(BundleOf(table, rows))));

    ASSERT_EQ(configs.Count(), 5u);
    EXPECT_EQ(configs.Resolved(), 0);
    // Rows 6 and 8 count as LZ4, the reference format included; rows 5, 7 and 9 count as binary,
    // so the file reference falls in that group.
    EXPECT_EQ(configs.StatsLz4(), 2);
    EXPECT_EQ(configs.StatsBin(), 3);
    const ConfEntry& second = configs[1];
    EXPECT_EQ(second.format, ConfEntry::FMT_LZ4);
    EXPECT_EQ(second.id, 6u);
    EXPECT_EQ(second.class_id, kLevels);
    // Positions count from the start of the bundle: 9 header bytes, the table, then the one-byte
    // body of the first row.
    EXPECT_EQ(second.stream_pos, static_cast<int64_t>(9 + table.size() + 1));
    EXPECT_EQ(second.stream_size, 1);
    EXPECT_EQ(second.status, ConfEntry::ST_UNRESOLVED);
    EXPECT_EQ(second._conf, nullptr);
    // The table stores only the CRC32 of the name, so looking up the text has to arrive at the
    // same hash.
    EXPECT_EQ(configs.FindEntry("@a"), &configs[0]);
    const std::vector<std::string> expected_log = {
        "Configs format: 1, version: 7, header size:" + std::to_string(table.size()),
        "Loading configs: 5", "Loading configs done"};
    EXPECT_EQ(log.infos, expected_log);
}

TEST(ConfigsLoad, HeaderFailures) {
    const Bytes valid = BundleOf({Row(5, 0)});
    Bytes second_format = valid;
    second_format[0] = 2;
    // One byte short of the 9-byte header: the format byte and two 32-bit numbers.
    const Bytes cut(valid.begin(), valid.begin() + 8);

    EXPECT_EQ(LoadFailure(second_format), "Unknown format");
    EXPECT_EQ(LoadFailure(cut), "Header read error: the bundle ends after 8 of the 9 header bytes");
    EXPECT_EQ(LoadFailure({}), "Header read error: the bundle ends after 0 of the 9 header bytes");
}

TEST(ConfigsLoad, RowFailures) {
    const uint32_t strid = Hash::CRC32("@shared");
    TestRow fifth_format = Row(5, 0);
    fifth_format.format = 4;
    TestRow empty = Row(6, 0);
    // Only the size written to the table becomes 0; the row still has its one-byte body.
    empty.size = 0;
    struct Case {
        const char* what;
        std::vector<TestRow> rows;
        std::string message;
    };
    // The duplicate message names the later row as id(strid). The number at its end tells the
    // cases apart: 1 for a repeated id, 2 for a repeated string id.
    const std::vector<Case> cases = {
        {"format above 3", {fifth_format}, "Unknown format: 4"},
        {"id 0", {Row(0, 0)}, "0 id"},
        {"size 0", {Row(5, 0), empty}, "0 size for 6"},
        {"repeated id", {Row(5, 11), Row(5, 12)}, "Duplicate id: 5(12) 1"},
        {"repeated strid",
         {Row(5, strid), Row(6, strid)},
         "Duplicate id: 6(" + std::to_string(strid) + ") 2"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LoadFailure(BundleOf(c.rows)), c.message) << c.what;
    }
}

TEST(ConfigsLoad, RowsOfWrongShape) {
    // Row 1 is well formed; each case replaces row 2 by hand-written MessagePack.
    const Bytes good_row = {0x96, 0x00, 0x05, 0x00, 0x01, 0x00, 0x01};
    struct Case {
        const char* what;
        Bytes row;
        std::string message;
    };
    // Elements are checked in order, so a message names the first one that does not fit. The last
    // two cases differ: an array that declares five elements ends before its size, which gives
    // "bad size", while one that declares six but runs out of bytes gives "bad array".
    const std::vector<Case> cases = {
        {"not an array", {0x06}, "bad array"},
        {"format as text", {0x96, 0xa1, 'x', 0x06, 0x00, 0x01, 0x00, 0x01}, "bad format"},
        {"id as float", {0x96, 0x00, 0xca, 0, 0, 0, 0, 0x00, 0x01, 0x00, 0x01}, "bad id"},
        {"strid as array", {0x96, 0x00, 0x06, 0x90, 0x01, 0x00, 0x01}, "bad strid"},
        {"classid as true", {0x96, 0x00, 0x06, 0x00, 0xc3, 0x00, 0x01}, "bad classid"},
        {"offset as nil", {0x96, 0x00, 0x06, 0x00, 0x01, 0xc0, 0x01}, "bad offset"},
        {"five elements", {0x95, 0x00, 0x06, 0x00, 0x01, 0x00}, "bad size"},
        {"six elements claimed, three there", {0x96, 0x00, 0x06, 0x00}, "bad array"},
    };
    for (const Case& c : cases) {
        // The MessagePack prefix of an array of two, one for the good row and one for the row
        // under test.
        Bytes table = {0x92};
        table.insert(table.end(), good_row.begin(), good_row.end());
        table.insert(table.end(), c.row.begin(), c.row.end());
        EXPECT_EQ(LoadFailure(BundleOf(table, {})), c.message) << c.what;
    }
}

TEST(ConfigsLoad, RowsWithoutStringIdAllLoad) {
    Configs configs(TestConfigClasses());
    // A string id of 0 means the row has none, so three zeros are no duplicates and each row is
    // still found by its number.
    ASSERT_TRUE(configs.Load(StreamOf(BundleOf({Row(5, 0), Row(6, 0), Row(7, 0)}))));
    EXPECT_EQ(configs.Count(), 3u);
    EXPECT_EQ(configs.FindEntry(7)->id, 7u);
}

TEST(ConfigsLoad, ExtraElementsOfARowAndBytesAfterTheTableAreIgnored) {
    // A seven-element row, then a table that says one row where bytes for two follow.
    const Bytes table = {0x91, 0x97, 0x00, 0x05, 0x00, 0x01, 0x00,
                         0x01, 0xa2, 'h',  'i',  0x96, 0x00};
    Configs configs(TestConfigClasses());
    // The row's 0x97 declares seven elements: the sixth is the size 1 and the text "hi" is
    // skipped. The outer 0x91 declares one row, so the unfinished second one is never read.
    ASSERT_TRUE(configs.Load(StreamOf(BundleOf(table, {}))));
    ASSERT_EQ(configs.Count(), 1u);
    EXPECT_EQ(configs[0].stream_size, 1);
}

TEST(ConfigsLoad, LenientModeWarnsAndKeepsTheRowsReadSoFar) {
    CapturedLog log;
    Configs configs(TestConfigClasses());
    configs.SetStrictLoadingVerification(false);

    // The third row fails on id 0. Rows 5 and 6 were already stored and stay, and row 7 is not
    // reached although it is valid.
    EXPECT_FALSE(configs.Load(StreamOf(BundleOf({Row(5, 0), Row(6, 0), Row(0, 0), Row(7, 0)}))));

    EXPECT_EQ(configs.Count(), 2u);
    EXPECT_TRUE(configs.EntryExists(6));
    EXPECT_FALSE(configs.EntryExists(7));
    EXPECT_EQ(log.warnings, std::vector<std::string>{"Loading failed! 0 id"});
}

// A table element of a family the reader does not read (here str8) is a broken table
// like any other: lenient loading answers false with a warning instead of throwing.
TEST(ConfigsLoad, LenientModeWarnsOnATableElementOfAnUnreadFamily) {
    CapturedLog log;
    Configs configs(TestConfigClasses());
    configs.SetStrictLoadingVerification(false);

    // Starts as true, so the check below holds only if Load really returned false.
    bool loaded = true;
    // 0xd9 is at index 2 after the two array prefixes, which is the "byte 2" of the warning: the
    // position counts from the start of the table, not of the bundle.
    const Bytes table = {0x91, 0x96, 0xd9, 0x01, 'x', 0, 0, 0, 0, 0};
    EXPECT_NO_THROW(loaded = configs.Load(StreamOf(BundleOf(table, {}))));

    EXPECT_FALSE(loaded);
    EXPECT_EQ(configs.Count(), 0u);
    EXPECT_EQ(log.warnings,
              std::vector<std::string>{
                  "Loading failed! MsgPackDataReader: unsupported element prefix 0xd9 at byte 2"});
}

TEST(ConfigsLoad, ClearForgetsEverythingAndTheExtensionLoadsAfresh) {
    Configs configs(TestConfigClasses());
    ASSERT_TRUE(configs.Load(StreamOf(BundleOf({Row(5, Hash::CRC32("@five"))}))));
    // Loading again without Clear keeps the old rows, so the same id is a duplicate.
    EXPECT_THROW(configs.Load(StreamOf(BundleOf({Row(5, 0)}))), GameException);

    // The extension clears before it loads. The numeric id and the name of the old row must both
    // be gone, since the two lookups could go stale separately.
    ASSERT_TRUE(ConfigsExtensions::Load(configs, StreamOf(BundleOf({Row(6, 0)}))));
    EXPECT_EQ(configs.Count(), 1u);
    EXPECT_FALSE(configs.EntryExists(5));
    EXPECT_EQ(configs.FindEntry("@five"), nullptr);

    configs.Clear();
    EXPECT_EQ(configs.Count(), 0u);
    EXPECT_EQ(configs.Resolved(), 0);
}

TEST(ConfigsLoad, ARegistryWithAMissingPartIsRefused) {
    // Each copy lacks exactly one part, so a refusal can only be due to that part.
    ConfigClasses no_factory = TestConfigClasses();
    no_factory.create_by_id = nullptr;
    ConfigClasses no_hierarchy = TestConfigClasses();
    no_hierarchy.is_same_or_derived = nullptr;
    ConfigClasses no_base = TestConfigClasses();
    no_base.conf_base_fields = nullptr;
    for (const ConfigClasses& classes : {no_factory, no_hierarchy, no_base}) {
        // The braces matter: Configs(classes) as a statement would declare a new variable called
        // classes instead of passing the registry to the constructor.
        EXPECT_THROW(Configs{classes}, std::invalid_argument);
    }
}

}  // namespace
}  // namespace game::config_test
