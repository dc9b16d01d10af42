// A player's session on the real game, played with taps only (no bot), at 540x960: open
// the settings, switch the sound off, pick German, close them; open the shop, tap a skin
// twice without the coins for it, close the shop; quit. A second start on the same data
// folder must find the sound off and German chosen, and the save untouched by the taps
// that could not buy.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "run_command.h"

namespace {

using e2etest::ProcessResult;
using e2etest::RunCommand;

// Where the buttons stand at 540x960, as shares of the width and of the height from the top.
constexpr const char* kSettingsSession =
    " --tap 1.0:0.094,0.053"   // the gear
    " --tap 1.6:0.722,0.391"   // the sound switch
    " --tap 2.2:0.5,0.572"     // the language list
    " --tap 2.8:0.5,0.4375"    // German
    " --tap 3.4:0.5,0.716"     // OK
    " --tap 4.0:0.175,0.721"   // Shop
    " --tap 4.6:0.5,0.555"     // the second skin: selected
    " --tap 5.2:0.5,0.555"     // again: not enough coins
    " --tap 5.8:0.094,0.053";  // close the shop

class PlayerSessionTest : public ::testing::Test {
protected:
    PlayerSessionTest() {
        std::filesystem::remove_all(data_);
        std::filesystem::create_directories(data_);
    }
    ~PlayerSessionTest() override { std::filesystem::remove_all(data_); }

    ProcessResult Run(const std::string& frames, const std::string& taps) const {
        return RunCommand("'" TRIFORM_BIN "' --headless --fixed-dt 0.0166667 --seed 7 --log-level warning --frames " +
                          frames + taps + " --data-dir '" + data_.string() + "' 2>&1");
    }

    nlohmann::json Prefs() const {
        std::ifstream file(data_ / "prefs.json");
        return nlohmann::json::parse(file);
    }

    const std::filesystem::path data_ =
        std::filesystem::temp_directory_path() / ("triform-session-" + std::to_string(::getpid()));
};

TEST_F(PlayerSessionTest, TheSettingsChosenByTapsSurviveARestart) {
    const ProcessResult session = Run("400", kSettingsSession);
    ASSERT_EQ(session.exitCode, 0) << session.out;
    EXPECT_EQ(Prefs().value("sound_status", -1), 0);
    EXPECT_EQ(Prefs().value("language", ""), "German");
    EXPECT_EQ(session.out.find("[error]"), std::string::npos) << session.out;

    const ProcessResult dump = RunCommand("'" TRIFORM_SAVE_BIN "' dump '" + (data_ / "game.dat").string() +
                                          "' --device-secret --data-dir '" + data_.string() + "'");
    ASSERT_EQ(dump.exitCode, 0) << dump.out;
    const nlohmann::json inventory = nlohmann::json::parse(dump.out).at("local").at("inventory");
    EXPECT_TRUE(inventory.at("purchased").empty()) << "nothing bought without coins: " << inventory;

    const ProcessResult again = Run("30", "");
    ASSERT_EQ(again.exitCode, 0) << again.out;
    EXPECT_EQ(Prefs().value("sound_status", -1), 0);
    EXPECT_EQ(Prefs().value("language", ""), "German");
}

}  // namespace
