// The bonus stage's bot on the shipped cow run: playing it catches most cows; a player
// who never steers catches none, since the vehicle stops clear of where they fall.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bonus/bonus_stage.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/physics/layer_mask.h"
#include "engine/platform/application.h"
#include "engine/platform/prefs.h"
#include "engine/resources/resources.h"
#include "engine/ui/ui_system.h"
#include "engine/window/screen.h"
#include "startup/autoplay_bonus.h"
#include "startup/game_components.h"
#include "support/engine_fixture.h"

namespace {

constexpr int kCowRun = 1;

class BonusAutoplayTest : public enginetest::EngineTest {
public:
    // Filled by the bot's report callback. One layout is played, so the tests expect exactly one
    // line.
    std::vector<std::string> lines;

    void SetUp() override {
        game::RegisterAllComponents();
        engine::LayerTable::SetActive(
            engine::LayerTable::FromFile(std::string(TRIFORM_TEST_ASSETS) + "/ProjectSettings/layers.json"));
        engine::Resources::SetRoot(std::string(TRIFORM_TEST_ASSETS) + "/Resources");
        engine::PlayerPrefs::Close();
        engine::Screen::SetSize(540, 960);
        engine::Input::Install(engine);
        engine::UiSystem::Install(engine).SetScreenSize({540, 960});
    }
    void TearDown() override {
        // The time scale, application state and layer table are static and would carry over into
        // the next test.
        engine::Time::SetTimeScale(1);
        engine::Application::Reset();
        engine::PlayerPrefs::Close();
        engine::LayerTable::SetActive(engine::LayerTable());
    }

    // Plays the cow run with the bot until it reports.
    const game::BonusAutoplayBot& Play(bool drives) {
        game::BonusStage::AddScene(engine.scenes());
        game::BonusStage::Choose(kCowRun);
        engine.scenes().LoadScene(game::kBonusSceneName);
        auto* holder = engine::GameObject::Create("Autoplay");
        // Lets the bot outlive a change of scene, since its holder would otherwise go with the
        // scene it was made in.
        engine::GameObject::DontDestroyOnLoad(holder);
        auto* bot = holder->AddComponent<game::BonusAutoplayBot>();
        // These fields are set before the first frame runs below, so the bot plays with them from
        // its first update.
        bot->layouts = 1;
        bot->drives = drives;
        bot->report = [this](const std::string& line) { lines.push_back(line); };
        // At 0.02 s a frame the limit is 2000 * 0.02 = 40 s of game time. A bot that hasn't
        // reported by then leaves lines empty, and the test fails on its size instead of hanging.
        for (int frame = 0; frame < 2000 && bot->playedLayouts() == 0; ++frame) Frames(1, 0.02);
        return *bot;
    }
};

TEST_F(BonusAutoplayTest, TheBotCatchesAtLeastSevenCowsInTen) {
    const game::BonusAutoplayBot& bot = Play(true);
    ASSERT_EQ(lines.size(), 1u);
    // Searching backwards from position 0 can match only at the start, so this checks the line's
    // prefix.
    EXPECT_EQ(lines[0].rfind("bonus 1 CowRun WIN ", 0), 0u) << lines[0];
    EXPECT_EQ(bot.lastCows(), 10);
    // Seven in ten without a division: with 10 cows, 7 caught give 70 >= 70 and pass, 6 give 60
    // and fail.
    EXPECT_GE(bot.lastCaught() * 10, bot.lastCows() * 7) << lines[0];
    // A caught cow pays 3, so 8 caught must read " 8/10 cows 24 money". The leading space keeps 8
    // from matching the end of 18.
    EXPECT_NE(lines[0].find(" " + std::to_string(bot.lastCaught()) + "/10 cows " +
                            std::to_string(bot.lastCaught() * 3) + " money"),
              std::string::npos)
        << lines[0];
}

TEST_F(BonusAutoplayTest, APlayerWhoNeverSteersCatchesNone) {
    const game::BonusAutoplayBot& bot = Play(false);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].rfind("bonus 1 CowRun WIN ", 0), 0u) << lines[0] << ": the cow run always ends in a win";
    EXPECT_EQ(bot.lastCows(), 10);
    EXPECT_EQ(bot.lastCaught(), 0);
}

}  // namespace
