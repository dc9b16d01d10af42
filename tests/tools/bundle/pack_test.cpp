// triform-bundle pack and dump: sources to a bundle the game's loader reads, bundles back to
// sources, and the errors that name the file, the entry and the field.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bundle/bundle_sources.h"
#include "bundle/dump.h"
#include "bundle/pack.h"
#include "config/game_configs.h"
#include "generated/configs.h"
#include "save/hash.h"
#include "support/temp_dir.h"

namespace {

using engine_test::ReadText;
using engine_test::TempDir;
using engine_test::WriteText;
using game::Configs;
using game::ConfEntry;
using game::bundle::BundleError;
using game::bundle::DumpBundle;
using game::bundle::Json;
using game::bundle::Pack;

// Packs JSON sources from a temporary folder into a bundle, then loads it with the game's loader
// or dumps it back to JSON and compares. Tests write their sources with Source, run Pack, and read
// the result through LoadOut or DumpBundle; for faulty sources PackError runs the pack and hands
// back the message. Sources and bundle lie in sibling folders, so the output is not among the
// files being packed. The fixture is built anew for each test, so no file carries over from one to
// the next.
class PackTest : public testing::Test {
protected:
    std::filesystem::path Src(const std::string& name) const { return dir_.Path() / "src" / name; }
    // Nothing in the fixture creates this folder. Pack has to make it, and a test that puts a file
    // there beforehand must create it first.
    std::filesystem::path Out() const { return dir_.Path() / "out" / "bundle.bytes"; }

    // Names may contain folders, as "b/loot.json" does, so the parents are created first. Writing
    // the same name again replaces the earlier source.
    void Source(const std::string& name, const std::string& text) {
        std::filesystem::create_directories(Src(name).parent_path());
        WriteText(Src(name), text);
    }

    std::unique_ptr<Configs> LoadOut() {
        std::unique_ptr<Configs> configs = game::CreateGameConfigs();
        configs->LoadFile(Out());
        return configs;
    }

    // The message of the BundleError that packing the sources throws.
    std::string PackError() {
        // Only a BundleError counts as a refusal; other exceptions leave this function and fail
        // the test. If the pack succeeds, the failure is recorded and the empty text returned
        // makes the caller's comparison fail as well.
        try {
            Pack(dir_.Path() / "src", Out(), std::nullopt);
        } catch (const BundleError& error) {
            return error.what();
        }
        ADD_FAILURE() << "the sources packed";
        return "";
    }

    TempDir dir_;
};

TEST_F(PackTest, EntriesGetTheirIdsStridsAndClassesInFileOrder) {
    // Written before a.json although its entries are expected after it: the order in the bundle
    // comes from the file names, not from the order of creation. This file also states no version,
    // which is allowed next to one that does.
    Source("b/loot.json", R"({"entries": [
        {"class": "ConfLootItem", "strid": "@loot/items/coin", "id": 2001,
         "config": {"prefab": "Loot/Coin"}},
        {"class": "ConfLootSpawn", "strid": "@loot/spawns/crate",
         "config": {"items": [2001], "count": 5}}]})");
    Source("a.json", R"({"version": 12, "entries": [
        {"class": "ConfConsumable", "id": 49554996, "config": {"strid": "", "type": "KEY"}}]})");
    // If this file were taken for a source it would fail to parse; the count of 3 below covers the
    // entries of the two JSON files.
    Source("notes.txt", "not a source");
    Pack(dir_.Path() / "src", Out(), std::nullopt);

    const std::unique_ptr<Configs> configs = LoadOut();
    ASSERT_EQ(configs->Count(), 3u);
    EXPECT_EQ((*configs)[0].id, 49554996u);
    // An entry without a string id is stored with strid 0.
    EXPECT_EQ((*configs)[0].strid, 0u);
    EXPECT_EQ(configs->Get<game::ConfConsumable>(49554996)->type, game::EnumConsumable::KEY);

    const auto coin = configs->Get<game::ConfLootItem>("@loot/items/coin");
    EXPECT_EQ(coin->id, 2001u);
    EXPECT_EQ(coin->strid, "@loot/items/coin");
    EXPECT_EQ(coin->prefab, "Loot/Coin");

    const auto spawn = configs->Get<game::ConfLootSpawn>("@loot/spawns/crate");
    // This entry gives no id, so pack derives one from its string id, the same one Configs::ID
    // computes. The coin above keeps the 2001 it was given.
    EXPECT_EQ(spawn->id, Configs::ID("@loot/spawns/crate"));
    // The bundle's index keeps the CRC-32 of the string id, while the config's own field, checked
    // on the next line, keeps the text.
    EXPECT_EQ((*configs)[2].strid, game::Hash::CRC32("@loot/spawns/crate"));
    EXPECT_EQ(spawn->strid, "@loot/spawns/crate");
    EXPECT_EQ(*spawn->items, std::vector<uint32_t>{2001});
    EXPECT_EQ(DumpBundle(Out())["version"], 12);
}

TEST_F(PackTest, BodiesAboveTheThresholdAreCompressedUnlessTheEntrySaysOtherwise) {
    // Eight names of three letters take four bytes each in MessagePack, 32 in all. The rest of the
    // body brings it above the threshold of 40 used below, while a body without names stays under
    // it.
    const std::string names = R"(["Ann", "Bob", "Cid", "Dot", "Eve", "Fay", "Gus", "Hal"])";
    // The first two entries leave the choice to the threshold. The last two state a format against
    // it: a long body kept plain (0) and a short one compressed (1).
    Source("opponents.json", R"({"entries": [
        {"class": "ConfOpponents", "strid": "@short"},
        {"class": "ConfOpponents", "strid": "@long", "config": {"nicknames": )" + names + R"(}},
        {"class": "ConfOpponents", "strid": "@kept_plain", "format": 0,
         "config": {"nicknames": )" + names + R"(}},
        {"class": "ConfOpponents", "strid": "@packed_anyway", "format": 1}]})");
    Pack(dir_.Path() / "src", Out(), 40);

    const std::unique_ptr<Configs> configs = LoadOut();
    const std::vector<uint32_t> formats = {(*configs)[0].format, (*configs)[1].format,
                                           (*configs)[2].format, (*configs)[3].format};
    EXPECT_EQ(formats, (std::vector<uint32_t>{ConfEntry::FMT_BIN, ConfEntry::FMT_LZ4,
                                              ConfEntry::FMT_BIN, ConfEntry::FMT_LZ4}));
    // Reading the last name shows that the whole compressed body came back, not just its
    // beginning.
    EXPECT_EQ(configs->Get<game::ConfOpponents>("@long")->nicknames->at(7), "Hal");
    EXPECT_EQ(configs->Get<game::ConfOpponents>("@packed_anyway")->nicknames->size(), 0u);
}

TEST_F(PackTest, DumpPacksBackIntoTheSameBundle) {
    Pack(TRIFORM_CONFIG_SOURCES, Out(), 256);
    const Json dump = DumpBundle(Out());
    WriteText(dir_.Path() / "dump.json", dump.dump(2));
    const std::filesystem::path again = dir_.Path() / "again.bytes";
    // The source is a single file this time, and no threshold is given, so the dump itself must
    // say which bodies are compressed. Otherwise the bytes could not match a bundle packed with a
    // threshold of 256.
    Pack(dir_.Path() / "dump.json", again, std::nullopt);
    EXPECT_EQ(ReadText(again), ReadText(Out()));

    const Json& levels = *std::find_if(dump["entries"].begin(), dump["entries"].end(),
                                       [](const Json& entry) { return entry["class"] == "ConfGameLevels"; });
    EXPECT_EQ(levels["class"], "ConfGameLevels");
    // The dump gives the entry's strid as the CRC-32 number, since that is what the index stores.
    // Pack therefore has to accept a number there, as long as the entry also has an id.
    EXPECT_EQ(levels["strid"], game::Hash::CRC32("@game_levels"));
    EXPECT_EQ(levels["id"], Configs::ID("@game_levels"));
    EXPECT_EQ(levels["classid"], game::ConfGameLevels::STATIC_CLASS_ID);
    EXPECT_EQ(levels["config"]["id"], levels["id"]);
    // Enumerations are dumped as names, not as numbers.
    EXPECT_EQ(levels["config"]["levels"][0]["levelType"].type(), Json::value_t::string);
}

// One refused source. The name becomes part of the test's name, so it must be unique and made of
// letters and digits.
struct BadSource {
    const char* name;
    const char* text;
    const char* message;  // what the error says after the file's path
};

// PackTest already derives from testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would bring in a second Test base.
class PackRefuses : public PackTest, public testing::WithParamInterface<BadSource> {};

TEST_P(PackRefuses, NamingTheFileTheEntryAndTheField) {
    std::filesystem::create_directories(Out().parent_path());
    // Stands in for an earlier good bundle. A refused pack must leave it as it was, which the last
    // check confirms.
    WriteText(Out(), "the bundle before");
    Source("levels.json", GetParam().text);
    const std::string message = PackError();
    // Path and message are searched as one text, so nothing may come between them.
    EXPECT_NE(message.find(Src("levels.json").string() + ": " + GetParam().message), std::string::npos)
        << message;
    EXPECT_EQ(ReadText(Out()), "the bundle before");
}

// Entries are counted from 0 and labelled with the best name they have: the string id's text, else
// the id as in "(id 4)", else the number alone. Faults of the document itself name no entry. In
// SameStridTwice the ids differ, so the string id is what clashes; the expected text stops before
// the CRC value.
INSTANTIATE_TEST_SUITE_P(
    Sources, PackRefuses,
    testing::Values(
        BadSource{"UnknownEnumName",
                  R"({"entries": [{"class": "ConfGameLevels", "strid": "@game_levels",
                      "config": {"levels": [{"levelID": 1, "levelType": "BOS"}]}}]})",
                  "entry 0 \"@game_levels\": /entries/0/config/levels/0/levelType: unknown "
                  "EnumLevelType value \"BOS\""},
        BadSource{"UnknownField",
                  R"({"entries": [{"class": "ConfLootItem", "strid": "@a"},
                      {"class": "ConfLootItem", "strid": "@b", "config": {"prefabs": "x"}}]})",
                  "entry 1 \"@b\": /entries/1/config/prefabs: unknown field of ConfLootItem"},
        BadSource{"UnknownClass", R"({"entries": [{"class": "ConfLevels", "strid": "@a"}]})",
                  "entry 0 \"@a\": /entries/0/class: unknown class \"ConfLevels\""},
        BadSource{"ClassOfNoEntry", R"({"entries": [{"class": "ConfLevelData", "id": 4}]})",
                  "entry 0 (id 4): /entries/0/class: ConfLevelData is no config of its own"},
        BadSource{"WrongClassId",
                  R"({"entries": [{"class": "ConfLootItem", "strid": "@a", "classid": 5}]})",
                  "entry 0 \"@a\": /entries/0/classid: 5 is not the class id of ConfLootItem"},
        BadSource{"StridWithoutAt", R"({"entries": [{"class": "ConfLootItem", "strid": "loot"}]})",
                  "entry 0 \"loot\": /entries/0/strid: a string id is \"@\" followed by a name"},
        BadSource{"NumericStridWithoutId",
                  R"({"entries": [{"class": "ConfLootItem", "strid": 1234}]})",
                  "entry 0: /entries/0/id: missing: an entry without a string id text needs its id"},
        BadSource{"ZeroId", R"({"entries": [{"class": "ConfLootItem", "strid": "@a", "id": 0}]})",
                  "entry 0 \"@a\": /entries/0/id: 0 is no config id"},
        BadSource{"ConfigIdDisagrees",
                  R"({"entries": [{"class": "ConfLootItem", "strid": "@a", "id": 7,
                      "config": {"id": 8}}]})",
                  "entry 0 \"@a\": /entries/0/config/id: the config's id 8 differs from the entry's id 7"},
        BadSource{"FileFormat",
                  R"({"entries": [{"class": "ConfLootItem", "strid": "@a", "format": 2}]})",
                  "entry 0 \"@a\": /entries/0/format: pack stores bodies plainly (0) or LZ4-compressed (1)"},
        BadSource{"EntryNotAnObject", R"({"entries": [[]]})",
                  "entry 0: /entries/0: expected an entry object, got array"},
        BadSource{"UnknownDocumentKey", R"({"entry": []})", "/entry: unknown key of a source"},
        BadSource{"BundleFormat", R"({"format": 2})", "/format: pack writes bundles of format 1"},
        BadSource{"NotJson", R"({"entries": [)", "not valid JSON"},
        BadSource{"SameStridTwice",
                  R"({"entries": [{"class": "ConfLootItem", "strid": "@a", "id": 1},
                      {"class": "ConfLootItem", "strid": "@a", "id": 2}]})",
                  "entry 1 \"@a\": its strid (CRC-32"}),
    [](const testing::TestParamInfo<BadSource>& param) { return param.param.name; });

TEST_F(PackTest, EntriesOfDifferentFilesMayNotShareAnIdOrDisagreeOnTheVersion) {
    // The string ids differ, so the shared id 9 is the only clash. a.json comes first, so the
    // error is charged to b.json and points back to a.json.
    Source("a.json", R"({"version": 2, "entries": [{"class": "ConfLootItem", "strid": "@a", "id": 9}]})");
    Source("b.json", R"({"entries": [{"class": "ConfLootItem", "strid": "@b", "id": 9}]})");
    EXPECT_EQ(PackError(), Src("b.json").string() + ": entry 0 \"@b\": id 9 is taken by " +
                               Src("a.json").string() + ": entry 0 \"@a\"; give one of them another \"id\"");

    // Replaces b.json, which removes the id clash. A source with a version and no entries is
    // enough to disagree.
    Source("b.json", R"({"version": 3})");
    EXPECT_EQ(PackError(), Src("b.json").string() + ": /version: 3 differs from 2 in " +
                               Src("a.json").string());
}

}  // namespace
