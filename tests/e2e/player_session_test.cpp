// A player's sessions on the real game, played through input only, at 540x960.
//
// The first: with taps only (no bot), open the settings, switch the sound off, pick
// German, close them; open the shop, tap a skin twice without the coins for it, close the
// shop; quit. A second start on the same data folder must find the sound off and German
// chosen, and the save untouched by the taps that could not buy.
//
// The second, a whole evening of play: the bot races (it steers through the same pointer
// events a finger makes) until the level-reward bar has granted an item and the coins
// pay for a skin and a buff; then, with taps only, the player buys and equips a skin in
// the shop, buys a speed level, switches the sound off and picks German, and quits. A
// restart must find all of it in the save and the preferences. The bot races and the taps
// shop in separate starts: the taps then meet the main screen at known times, however
// long the races took.

#include <gtest/gtest.h>

#include <cstdint>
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

// From level 9 on a level pays enough coins that nine wins (one of them the boss fight
// after level 12, which pays fewer coins for a bot that dodges its rockets) buy the skin
// and the speed level below, and the reward bar (20 to 35 % a win) fills on the way.
constexpr const char* kRaces = " --autoplay --start-level 9 --levels 9";
constexpr int kRaceLevels = 9;

constexpr uint32_t kCoinId = 166039439;
constexpr uint32_t kOceanSkinId = 1002;  // the second card of the garage
constexpr int kOceanSkinPrice = 300;
constexpr int kSpeedLevelOnePrice = 150;

constexpr const char* kShoppingSession =
    " --tap 1.0:0.175,0.721"   // Shop
    " --tap 1.6:0.5,0.575"     // the second skin: selected
    " --tap 2.2:0.5,0.575"     // again: the purchase asks for confirmation
    " --tap 2.8:0.5,0.608"     // BUY
    " --tap 3.4:0.5,0.575"     // the skin, now owned: equipped
    " --tap 4.0:0.094,0.053"   // close the shop
    " --tap 4.6:0.39,0.72"     // the speed buff
    " --tap 5.2:0.094,0.053"   // the gear
    " --tap 5.8:0.722,0.391"   // the sound switch
    " --tap 6.4:0.5,0.572"     // the language list
    " --tap 7.0:0.5,0.4375"    // German
    " --tap 7.6:0.5,0.716";    // OK

int CountOf(const std::string& text, const std::string& part) {
    int count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++count;
    return count;
}

// The amount of an item in a list of {"protoId", "amount"} entries; 0 when it is not there.
int64_t AmountOf(const nlohmann::json& items, uint32_t id) {
    for (const nlohmann::json& item : items) {
        if (item.at("protoId").get<uint32_t>() == id) return item.at("amount").get<int64_t>();
    }
    return 0;
}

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

    // The save as the save tool reads it.
    nlohmann::json Save() const {
        const ProcessResult dump = RunCommand("'" TRIFORM_SAVE_BIN "' dump '" + (data_ / "game.dat").string() +
                                              "' --device-secret --data-dir '" + data_.string() + "'");
        EXPECT_EQ(dump.exitCode, 0) << dump.out;
        return dump.exitCode == 0 ? nlohmann::json::parse(dump.out).at("local") : nlohmann::json::object();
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

    const nlohmann::json inventory = Save().at("inventory");
    EXPECT_TRUE(inventory.at("purchased").empty()) << "nothing bought without coins: " << inventory;

    const ProcessResult again = Run("30", "");
    ASSERT_EQ(again.exitCode, 0) << again.out;
    EXPECT_EQ(Prefs().value("sound_status", -1), 0);
    EXPECT_EQ(Prefs().value("language", ""), "German");
}

TEST_F(PlayerSessionTest, WinningShoppingAndSettingsByInputSurviveARestart) {
    const ProcessResult races = RunCommand("'" TRIFORM_BIN "' --headless --fixed-dt 0.0166667 --seed 7 --log-level warning" +
                                           std::string(kRaces) + " --data-dir '" + data_.string() + "' 2>&1");
    ASSERT_EQ(races.exitCode, 0) << races.out;
    ASSERT_EQ(CountOf(races.out, " WIN "), kRaceLevels) << races.out;
    const nlohmann::json won = Save().at("inventory").at("purchased");
    // A fresh save owns nothing: every item besides the coins came from the reward bar.
    ASSERT_EQ(won.size(), 2u) << "the reward bar granted one item: " << won;
    const int64_t coins = AmountOf(won, kCoinId);
    ASSERT_GE(coins, kOceanSkinPrice + kSpeedLevelOnePrice) << "the races pay for what the player buys";

    const ProcessResult shopping = Run("520", kShoppingSession);
    ASSERT_EQ(shopping.exitCode, 0) << shopping.out;
    EXPECT_EQ(shopping.out.find("[error]"), std::string::npos) << shopping.out;

    const ProcessResult again = Run("30", "");
    ASSERT_EQ(again.exitCode, 0) << again.out;
    const nlohmann::json save = Save();
    const nlohmann::json& inventory = save.at("inventory");
    for (const nlohmann::json& item : won) {
        if (item.at("protoId") == kCoinId) continue;
        EXPECT_EQ(AmountOf(inventory.at("purchased"), item.at("protoId")), 1) << "the won item is kept: " << item;
    }
    EXPECT_EQ(AmountOf(inventory.at("purchased"), kCoinId), coins - kOceanSkinPrice - kSpeedLevelOnePrice) << inventory;
    EXPECT_EQ(AmountOf(inventory.at("purchased"), kOceanSkinId), 1) << inventory;
    EXPECT_EQ(AmountOf(inventory.at("equipped"), kOceanSkinId), 1) << "the bought skin is the one raced with";
    EXPECT_EQ(save.at("buffs").at("buffs"), nlohmann::json::parse(R"([{"type": "BUFF1", "level": 1}])"));
    EXPECT_EQ(Prefs().value("sound_status", -1), 0);
    EXPECT_EQ(Prefs().value("language", ""), "German");
}

}  // namespace
