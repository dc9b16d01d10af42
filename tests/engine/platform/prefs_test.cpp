/*
 * Tests a static key-value store that keeps integers and texts in a JSON file inside a given
 * folder. Open loads that file, each change is written straight away, and Close drops what is in
 * memory. Since the store is shared by the whole process, tests reopen it to prove what reached
 * the disk, and the fixture closes it after each test. Failures are observed through the captured
 * error lines and through what else lies in the folder.
 */
#include "engine/platform/prefs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "support/captured_errors.h"
#include "support/temp_dir.h"

namespace {

using engine::PlayerPrefs;

class PrefsTest : public ::testing::Test {
protected:
    // Runs before the fixture's members are destroyed, so the store is closed while its folder
    // object still exists, and the next test starts with no keys.
    void TearDown() override { PlayerPrefs::Close(); }

    std::filesystem::path File() const { return dir_.Path() / "prefs.json"; }

    // Every entry of the data folder other than prefs.json.
    std::vector<std::filesystem::path> OtherFiles() const {
        std::vector<std::filesystem::path> others;
        for (const auto& entry : std::filesystem::directory_iterator(dir_.Path())) {
            if (entry.path() != File()) others.push_back(entry.path());
        }
        return others;
    }

    engine_test::TempDir dir_;
    engine_test::CapturedErrors errors_;
};

TEST_F(PrefsTest, IntsAndTextsAreKeptApartAndSurviveAReopen) {
    PlayerPrefs::Open(dir_.Path());
    EXPECT_FALSE(PlayerPrefs::HasKey("sound_status"));
    // The second argument is the fallback for an absent key.
    EXPECT_EQ(PlayerPrefs::GetInt("sound_status", 7), 7);

    PlayerPrefs::SetInt("sound_status", 1);
    // The smallest 32-bit integer is written as a subtraction because 2147483648 does not fit in
    // an int, and the minus sign is applied only after the literal is read.
    PlayerPrefs::SetInt("low", -2147483647 - 1);
    PlayerPrefs::SetString("last_save_file", "/data/game.dat");
    PlayerPrefs::SetString("empty", "");
    // Asking for a key under the other type gives the fallback, not a conversion: the integer 1 is
    // not returned as text.
    EXPECT_EQ(PlayerPrefs::GetString("sound_status", "none"), "none");
    EXPECT_EQ(PlayerPrefs::GetInt("last_save_file", -1), -1);

    // Opening again replaces the values in memory with those read from the file, so the checks
    // below test what was stored.
    PlayerPrefs::Open(dir_.Path());
    EXPECT_EQ(PlayerPrefs::GetInt("sound_status"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("low"), -2147483647 - 1);
    EXPECT_EQ(PlayerPrefs::GetString("last_save_file"), "/data/game.dat");
    EXPECT_TRUE(PlayerPrefs::HasKey("empty"));
    EXPECT_TRUE(OtherFiles().empty()) << "no temporary file is left behind";
    EXPECT_TRUE(errors_.lines.empty());
}

TEST_F(PrefsTest, DeletionsAreWrittenAtOnce) {
    PlayerPrefs::Open(dir_.Path());
    PlayerPrefs::SetInt("a", 1);
    PlayerPrefs::SetString("b", "x");
    PlayerPrefs::SetString("c", "y");
    PlayerPrefs::DeleteKey("a");
    // Compares parsed values, so key order and spacing in the file do not matter. Reading without
    // a Save or Close first shows that the deletion has already been written.
    EXPECT_EQ(nlohmann::json::parse(engine_test::ReadText(File())),
              nlohmann::json({{"b", "x"}, {"c", "y"}}));

    PlayerPrefs::DeleteAll();
    PlayerPrefs::Open(dir_.Path());
    EXPECT_FALSE(PlayerPrefs::HasKey("b"));
    EXPECT_FALSE(PlayerPrefs::HasKey("c"));
}

TEST_F(PrefsTest, ADamagedFileIsMovedAsideAndReported) {
    const std::vector<std::string> damaged = {
        "{\"sound_status\": 1,",  // cut short
        "[1, 2]",                 // not an object
        "{\"a\": 1.5}",           // not an integer
        "{\"a\": true}",          // not an integer nor a text
        "{\"a\": 4294967296}",    // wider than 32 bits
        "{\"a\": {\"nested\": 1}}",
    };
    for (const auto& text : damaged) {
        SCOPED_TRACE(text);
        // A new folder for each case keeps the count of moved files at exactly one.
        engine_test::TempDir dir;
        const auto file = dir.Path() / "prefs.json";
        engine_test::WriteText(file, text);
        // The captured lines belong to the fixture and add up across cases, so they are emptied
        // before the single-report check.
        errors_.lines.clear();

        PlayerPrefs::Open(dir.Path());

        EXPECT_FALSE(PlayerPrefs::HasKey("a"));
        EXPECT_FALSE(PlayerPrefs::HasKey("sound_status"));
        EXPECT_FALSE(std::filesystem::exists(file));
        std::vector<std::filesystem::path> moved;
        for (const auto& entry : std::filesystem::directory_iterator(dir.Path()))
            moved.push_back(entry.path());
        ASSERT_EQ(moved.size(), 1u);
        // rfind with start position 0 can match only at the beginning, so a result of 0 means that
        // the name starts with this prefix.
        EXPECT_EQ(moved[0].filename().string().rfind("prefs.json.damaged-", 0), 0u);
        EXPECT_EQ(engine_test::ReadText(moved[0]), text);
        ASSERT_EQ(errors_.lines.size(), 1u);
        EXPECT_NE(errors_.lines[0].find(file.string()), std::string::npos);
        EXPECT_NE(errors_.lines[0].find(moved[0].string()), std::string::npos);

        PlayerPrefs::SetInt("a", 3);  // the store works on, in a fresh file
        EXPECT_EQ(nlohmann::json::parse(engine_test::ReadText(file)), nlohmann::json({{"a", 3}}));
        // Lets go of the folder before this iteration's TempDir is destroyed.
        PlayerPrefs::Close();
    }
}

TEST_F(PrefsTest, TwoDamagedFilesInOneSecondAreBothKept) {
    engine_test::WriteText(File(), "first");
    PlayerPrefs::Open(dir_.Path());
    engine_test::WriteText(File(), "second");
    // The second damaged file is set aside right after the first, so a name built from the second
    // alone would clash and could overwrite the earlier copy.
    PlayerPrefs::Open(dir_.Path());

    std::vector<std::string> kept;
    for (const auto& other : OtherFiles()) kept.push_back(engine_test::ReadText(other));
    // Directory iteration has no set order, so the texts are sorted before comparing.
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(kept, (std::vector<std::string>{"first", "second"}));
}

TEST_F(PrefsTest, AFailedWriteIsLoggedAndTheValueKept) {
    PlayerPrefs::Open(dir_.Path());
    // A folder where the file belongs: the rename over it fails.
    std::filesystem::create_directories(File() / "blocker");

    PlayerPrefs::SetInt("sound_status", 0);

    // The fallback 9 differs from the stored 0, so this tells a kept value from a lost one.
    EXPECT_EQ(PlayerPrefs::GetInt("sound_status", 9), 0);
    ASSERT_EQ(errors_.lines.size(), 1u);
    EXPECT_NE(errors_.lines[0].find(File().string()), std::string::npos);
    EXPECT_EQ(OtherFiles().size(), 0u) << "the temporary file is removed";

    std::filesystem::remove_all(File());
    // With the blocking folder gone, Save writes the value that had stayed in memory; no second
    // SetInt is needed.
    PlayerPrefs::Save();
    EXPECT_EQ(nlohmann::json::parse(engine_test::ReadText(File())),
              nlohmann::json({{"sound_status", 0}}));
}

TEST_F(PrefsTest, TextThatIsNotUtf8IsRefused) {
    PlayerPrefs::Open(dir_.Path());
    // The byte ff never occurs in UTF-8, and c3 below opens a two-byte sequence that is never
    // finished. Keys and values are both checked, and a refused value leaves no key behind.
    EXPECT_THROW(PlayerPrefs::SetString("key", "\xff\xfe"), std::invalid_argument);
    EXPECT_THROW(PlayerPrefs::SetInt("\xc3", 1), std::invalid_argument);
    EXPECT_FALSE(PlayerPrefs::HasKey("key"));
    PlayerPrefs::SetString("name", "J\xc3\xa9r\xc3\xb4me");
    PlayerPrefs::Open(dir_.Path());
    EXPECT_EQ(PlayerPrefs::GetString("name"), "J\xc3\xa9r\xc3\xb4me");
}

TEST_F(PrefsTest, WithoutOpenTheStoreIsMemoryOnly) {
    PlayerPrefs::SetInt("a", 1);
    EXPECT_EQ(PlayerPrefs::GetInt("a"), 1);
    // With no folder open there is nothing to reload from, so closing loses the value for good.
    PlayerPrefs::Close();
    EXPECT_FALSE(PlayerPrefs::HasKey("a"));
    EXPECT_TRUE(OtherFiles().empty());
    EXPECT_FALSE(std::filesystem::exists(File()));
}

}  // namespace
