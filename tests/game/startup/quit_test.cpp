// Quitting the running game: Ctrl+Q (like the window's close button and the pause
// window's Quit, which ask for the same quit) ends the frame loop, and ending it saves.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "app/g.h"
#include "app/game_loop.h"
#include "app/session.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/input/input_script.h"
#include "engine/platform/application.h"
#include "game/app/startup_state.h"
#include "startup/game_runner.h"
#include "support/temp_dir.h"

namespace game {
namespace {

// Application and the start-up state outlive a single test, so both are cleared before and after
// each one. Neither leftovers from an earlier test nor a quit requested here can reach the next
// run.
class QuitTest : public ::testing::Test {
protected:
    QuitTest() {
        engine::Application::Reset();
        app_test::ForgetStartupState();
    }
    ~QuitTest() override {
        engine::Application::Reset();
        app_test::ForgetStartupState();
    }

    // The fixed step and seed make frames repeatable, and the data folder is a temporary one, so a
    // game.dat found there can only come from this run.
    LaunchOptions HeadlessRun() const {
        LaunchOptions options;
        options.headless = true;
        options.fixedDeltaTime = 1.0 / 60.0;
        options.seed = 7;
        options.dataDir = data.Path().string();
        options.assetsDir = TRIFORM_TEST_ASSETS;
        options.logLevel = engine::LogLevel::Error;
        return options;
    }

    engine_test::TempDir data;
};

TEST_F(QuitTest, CtrlQEndsTheRunAndTheEndSaves) {
    GameRunner runner(HeadlessRun());
    // Start-up fills this chain link by link, so every pointer is tested before the next is
    // followed.
    const auto started = [] {
        const G* root = G::Instance();
        return root && root->Game() && root->Game()->Session() && root->Game()->Session()->Level();
    };
    // Start-up loads in the background, in real time.
    for (int frame = 0; frame < 2000 && !started(); ++frame) {
        ASSERT_TRUE(runner.RunFrame());
        // Without the pause, 2000 headless frames could be over before the background loading has
        // had enough real time.
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    ASSERT_TRUE(started());
    // No save may exist yet, or the last check would prove nothing about the end of the run.
    ASSERT_FALSE(std::filesystem::exists(data.Path() / "game.dat"));

    // Control's press comes one frame before Q's, so the two never depend on their order within a
    // frame.
    engine::Input::Current().Play(engine::InputScript()
                                      .PressKey(engine::ScriptTime::Frame(0), engine::KeyCode::LeftControl)
                                      .PressKey(engine::ScriptTime::Frame(1), engine::KeyCode::Q));
    int frames = 0;
    while (runner.RunFrame()) ASSERT_LT(++frames, 5) << "the run goes on after Ctrl+Q";
    // The save is looked for only after Finish, which belongs to the ending under test.
    EXPECT_EQ(runner.Finish(), 0);
    EXPECT_TRUE(std::filesystem::exists(data.Path() / "game.dat"));
}

}  // namespace
}  // namespace game
