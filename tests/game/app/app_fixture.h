#pragma once
// A start-up test's world: a fresh data folder with its own machine id, preferences open
// there, the game's resources and components, and an engine with the game's scenes in
// its build list.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>

#include "app/game_scenes.h"
#include "engine/audio/audio_system.h"
#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/physics/layer_mask.h"
#include "engine/platform/application.h"
#include "engine/platform/prefs.h"
#include "engine/resources/resources.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/font.h"
#include "engine/ui/ui_components.h"
#include "game/app/startup_state.h"
#include "startup/game_components.h"
#include "support/temp_dir.h"

namespace game::app_test {

class AppTest : public ::testing::Test {
protected:
    AppTest() {
        std::filesystem::create_directories(DataDir());
        engine_test::WriteText(dir.Path() / "machine-id", "00112233445566778899aabbccddeeff\n");
        engine::ApplicationConfig config;
        config.dataDir = DataDir().string();
        config.machineIdPath = (dir.Path() / "machine-id").string();
        engine::Application::Configure(config);
        engine::PlayerPrefs::Open(DataDir());
        engine::Resources::SetRoot(AssetsDir() / "Resources");
        RegisterAllComponents();
        engine::Font::SetDefaultFile(AssetsDir() / "Fonts" / "DejaVuSans.ttf");
        engine::LayerTable::SetActive(engine::LayerTable::FromFile(AssetsDir() / "ProjectSettings" / "layers.json"));
        // The services the game installs on its engine, headless.
        engine::Input::Install(engine);
        engine::AudioSystem::Install(engine, {.output = engine::AudioOutput::Silent});
        engine::TweenManager::Install(engine);
        AddGameScenes(engine.scenes());
    }
    ~AppTest() override {
        ForgetStartupState();
        engine::LayerTable::SetActive(engine::LayerTable());
        engine::PlayerPrefs::Close();
        engine::Application::Reset();
    }

    static std::filesystem::path AssetsDir() { return TRIFORM_TEST_ASSETS; }
    std::filesystem::path DataDir() const { return dir.Path() / "data"; }
    std::filesystem::path SaveFile() const { return DataDir() / "game.dat"; }

    // Runs frames of 20 ms until done() holds; false when it did not within the limit.
    // Background loads finish in real time, so each frame also lets a little pass.
    bool FramesUntil(const std::function<bool()>& done, int maxFrames = 2000) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            engine.Frame(0.02);
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        return done();
    }

    engine_test::TempDir dir;
    engine::Engine engine;
};

}  // namespace game::app_test
