/*
 * Builds a running game screen in the fixture's constructor, so a test body starts with windows,
 * configs, a new save and an initialised game loop. The steps depend on each other: resources and
 * component types come first, then the windows, then the service root that receives them, then
 * settings read from the configs, and last the loop, sound and advertisements. TearDown puts the
 * save, settings, time scale and layer table back, since these are reached through static calls
 * and would carry over into the next test.
 */
#pragma once
// The shipped UI root and windows over the shipped resources, with the service root
// holding the windows controller, the sound bank and the null advertisements installed.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/g.h"
#include "app/game_loop.h"
#include "app/game_settings.h"
#include "app/player_progress.h"
#include "app/session.h"
#include "camera/camera_manager.h"
#include "config/configs.h"
#include "config/game_configs.h"
#include "engine/audio/audio_system.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/physics/layer_mask.h"
#include "engine/render/camera.h"
#include "engine/resources/resources.h"
#include "engine/ui/font.h"
#include "engine/ui/ui_system.h"
#include "generated/save_records.h"
#include "save/save.h"
#include "services/ads.h"
#include "services/sound.h"
#include "startup/game_components.h"
#include "support/services_fixture.h"
#include "ui/windows_controller.h"
#include "util/assets.h"

namespace screenstest {

class ScreensTest : public servicestest::ServicesTest {
protected:
    // The ui, input and audio members below are already installed here, because default member
    // initialisers run before the constructor's body.
    ScreensTest() {
        engine::Font::SetDefaultFile(std::string(TRIFORM_TEST_ASSETS) + "/Fonts/DejaVuSans.ttf");
        engine::Resources::SetRoot(std::filesystem::path(TRIFORM_TEST_ASSETS) / "Resources");
        engine::LayerTable::SetActive(
            engine::LayerTable::FromFile(std::string(TRIFORM_TEST_ASSETS) + "/ProjectSettings/layers.json"));
        game::RegisterAllComponents();
        // Interface and input get the same size, 540 by 960, so a pointer position means the same
        // point to both.
        ui.SetScreenSize({540, 960});
        input.SetScreenSize(540, 960);
        game::CameraManager::Init();
        camera = engine::Camera::main();
        windows = game::Assets::Create<game::WindowsController>("Main/Windows");
        windows->Init();
        root = engine::GameObject::Create("G")->AddComponent<game::G>();
        root->SetWindows(windows);
        std::shared_ptr<game::Configs> configs = game::LoadGameConfigs();
        root->SetConfigs(configs);
        // Both configs are dereferenced at once, so the loaded set has to hold these two names.
        game::GameSettings::Load(*configs->Get<game::ConfGameLevels>("@game_levels"),
                                 *configs->Get<game::ConfGameBuffs>("@game_buffs"));
        game::Save::Progress().Load(game::DataGame{});  // a new game
        loop = engine::GameObject::Create("Game")->AddComponent<game::GameLoop>();
        loop->Init();
        root->SetGame(loop);
        game::Sound::Init();
        game::Ads::Init();
    }

    // Runs before the base destructors, so the engine still exists while this state is reset.
    void TearDown() override {
        game::Save::Reset();
        game::GameSettings::Reset();
        engine::Time::SetTimeScale(1);
        engine::LayerTable::SetActive(engine::LayerTable());
    }

    engine::UiSystem& ui = engine::UiSystem::Install(engine);
    engine::InputState& input = engine::Input::Install(engine);
    // Manual output leaves audio to be driven by the test instead of a sound device.
    engine::AudioSystem& audio = engine::AudioSystem::Install(engine, {.output = engine::AudioOutput::Manual});
    // Asks the loop on every call, so it follows a change of session; the loop must have one by
    // then.
    game::Session& session() const { return *loop->Session(); }

    engine::Camera* camera = nullptr;
    game::WindowsController* windows = nullptr;
    game::G* root = nullptr;
    game::GameLoop* loop = nullptr;
};

}  // namespace screenstest
