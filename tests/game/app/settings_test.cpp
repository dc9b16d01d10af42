// The game's identity and service keys: built-in defaults, replaced by a settings file.

#include <gtest/gtest.h>

#include <string>

#include "support/temp_dir.h"
#include "util/settings.h"

namespace game {
namespace {

// These tests load JSON text from a file in a per-test temporary folder and compare the static
// fields of Settings with what the file named. The settings belong to the whole process, so
// TearDown restores the defaults after each test, or one test's overrides would show up in the
// next. A refused file must raise SettingsException with a message that names the file and the
// problem, and must leave all the settings as they were.
class SettingsTest : public ::testing::Test {
protected:
    void TearDown() override { Settings::RestoreDefaults(); }

    // The name is the same on every call, so a second call in one test replaces the earlier text.
    // The loop over bad files depends on that.
    std::filesystem::path Write(const std::string& text) {
        const auto file = dir.Path() / Settings::kFileName;
        engine_test::WriteText(file, text);
        return file;
    }

    engine_test::TempDir dir;
};

TEST_F(SettingsTest, DefaultsNameTheBuildAndLeaveEveryOutsideServiceKeyEmpty) {
    EXPECT_EQ(Settings::VERSION, "0.01.0");
    EXPECT_EQ(Settings::DATA_FILE, "game.dat");
    EXPECT_EQ(Settings::VERSION_CODE, 100u);
    EXPECT_EQ(Settings::PACKAGE_ID, Settings::PACKAGE_ID_FULL);
    EXPECT_FALSE(Settings::PACKAGE_ID.empty());
    // The list holds pointers, so it reads the live settings without copying them. A failure
    // prints the unexpected value, not the name of the setting.
    for (const std::string* key : {&Settings::TENJIN_KEY, &Settings::FACEBOOK_APP_ID, &Settings::ADS_MEDIATION_KEY,
                                   &Settings::ADS_BANNER_UNIT, &Settings::ADS_INTERSTITIAL_UNIT,
                                   &Settings::ADS_REWARD_UNIT, &Settings::NET_TIME_URL, &Settings::IOS_APP_ID}) {
        EXPECT_TRUE(key->empty()) << *key;
    }
}

TEST_F(SettingsTest, FileReplacesTheNamedSettingsOnly) {
    // 4294967295 is 2^32 - 1, the largest value a 32-bit unsigned number holds, so this is the
    // upper edge of what VERSION_CODE takes. VERSION is left out of the text and must keep its
    // default.
    Settings::LoadOverrides(Write(R"({"TENJIN_KEY": "ABCDEFGHIJKLMNOPQRSTUVWXYZ012345",
        "VERSION_CODE": 4294967295, "DAILY_REWARD_ENABLE": true, "NET_TIME_URL": "http://127.0.0.1:9/"})"));
    EXPECT_EQ(Settings::TENJIN_KEY, "ABCDEFGHIJKLMNOPQRSTUVWXYZ012345");
    EXPECT_EQ(Settings::VERSION_CODE, 4294967295u);
    EXPECT_TRUE(Settings::DAILY_REWARD_ENABLE);
    EXPECT_EQ(Settings::NET_TIME_URL, "http://127.0.0.1:9/");
    EXPECT_EQ(Settings::VERSION, "0.01.0");

    // Restoring in mid-test proves that loaded values really go away. TearDown restores once more,
    // so the call has to be repeatable.
    Settings::RestoreDefaults();
    EXPECT_TRUE(Settings::TENJIN_KEY.empty());
    EXPECT_EQ(Settings::VERSION_CODE, 100u);
}

TEST_F(SettingsTest, NoFileKeepsTheDefaults) {
    // The path is never created. A missing file counts as "no overrides", not as an error, so the
    // call must return without throwing.
    Settings::LoadOverrides(dir.Path() / "missing.json");
    EXPECT_EQ(Settings::VERSION, "0.01.0");
}

TEST_F(SettingsTest, AnotherPlainNameForTheSaveIsTaken) {
    Settings::LoadOverrides(Write(R"({"DATA_FILE": "slot2.dat"})"));
    EXPECT_EQ(Settings::DATA_FILE, "slot2.dat");
}

TEST_F(SettingsTest, AFolderInPlaceOfTheFileIsRefusedByName) {
    const auto file = dir.Path() / Settings::kFileName;
    std::filesystem::create_directory(file);
    // EXPECT_THROW checks only the type and swallows the exception. The inner catch looks at the
    // message first and then rethrows, so that the outer check still sees it.
    EXPECT_THROW(
        try { Settings::LoadOverrides(file); } catch (const SettingsException& error) {
            EXPECT_NE(std::string(error.what()).find(file.string() + "': it is a folder"), std::string::npos);
            throw;
        },
        SettingsException);
}

TEST_F(SettingsTest, BadFileIsRefusedByNameAndChangesNothing) {
    struct Case {
        std::string text;
        std::string message;
    };
    // Every text but the array starts with a valid ADS_REWARD_UNIT. A loader that applied settings
    // while still reading would leave "unit" behind, and the check after the catch would notice.
    // For VERSION_CODE, -1, 4294967296 (one above the maximum) and 1.5 all give the same message.
    const Case cases[] = {
        {R"({"ADS_REWARD_UNIT": "unit", "TENJN_KEY": "x"})", "unknown setting \"TENJN_KEY\""},
        {R"({"ADS_REWARD_UNIT": "unit", "VERSION": 1})", "VERSION must be a text"},
        {R"({"ADS_REWARD_UNIT": "unit", "VERSION_CODE": -1})", "VERSION_CODE must be a whole number"},
        {R"({"ADS_REWARD_UNIT": "unit", "VERSION_CODE": 4294967296})", "VERSION_CODE must be a whole number"},
        {R"({"ADS_REWARD_UNIT": "unit", "VERSION_CODE": 1.5})", "VERSION_CODE must be a whole number"},
        {R"({"ADS_REWARD_UNIT": "unit", "CONNECT_PURCHASING": "no"})", "CONNECT_PURCHASING must be true or false"},
        {R"({"ADS_REWARD_UNIT": "unit",)", "is not valid JSON"},
        {R"(["ADS_REWARD_UNIT"])", "must hold one JSON object"},
        // The save stays in the data folder, under a name no other file of the game uses.
        {R"({"ADS_REWARD_UNIT": "unit", "DATA_FILE": ""})", "DATA_FILE must be a plain file name"},
        {R"({"ADS_REWARD_UNIT": "unit", "DATA_FILE": "../x"})", "DATA_FILE must be a plain file name"},
        {R"({"ADS_REWARD_UNIT": "unit", "DATA_FILE": "/tmp/x"})", "DATA_FILE must be a plain file name"},
        {R"({"ADS_REWARD_UNIT": "unit", "DATA_FILE": ".."})", "DATA_FILE must be a plain file name"},
        {R"({"ADS_REWARD_UNIT": "unit", "DATA_FILE": "prefs.json"})", "DATA_FILE must not be \"prefs.json\""},
        {R"({"ADS_REWARD_UNIT": "unit", "DATA_FILE": "logs"})", "DATA_FILE must not be \"logs\""},
    };
    for (const Case& c : cases) {
        const auto file = Write(c.text);
        try {
            // The extra names are ones DATA_FILE may not take: "logs" is refused because it is
            // listed here, while "prefs.json" is refused without being listed.
            Settings::LoadOverrides(file, {"logs", "journal"});
            // ADD_FAILURE records the failure and carries on, so one wrongly accepted text doesn't
            // hide the results of the cases after it.
            ADD_FAILURE() << "accepted " << c.text;
        } catch (const SettingsException& error) {
            const std::string what = error.what();
            EXPECT_NE(what.find(file.string()), std::string::npos) << what;
            EXPECT_NE(what.find(c.message), std::string::npos) << what;
        }
        // Nothing is restored between cases, so a value that slipped through would fail the later
        // cases too. CONNECT_PURCHASING is true by default and must survive the case that gives it
        // "no".
        EXPECT_TRUE(Settings::ADS_REWARD_UNIT.empty()) << c.text;
        EXPECT_TRUE(Settings::CONNECT_PURCHASING) << c.text;
    }
}

}  // namespace
}  // namespace game
