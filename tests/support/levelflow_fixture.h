/*
 * Builds a running game around one game loop and gives tests short steps to drive a level from
 * creation to finish. The constructor sets up the static services first, then the service root,
 * the settings and the progress, and last the windows, camera, sound and loop. A test usually
 * calls Create, then LaunchAndStartRace, then ReachFinish, and reads the outcome from launches and
 * results, which the loop's events fill. Time moves only when frames are run. The destructor puts
 * the static state back.
 */
#pragma once
// The level flow's world: the game's resources with the test's own levels in place of the
// shipped ones, a catalogue of two race levels, a fresh progress, and the services a level
// talks to (windows, camera rig, sound), with the game loop made from "Main/Game". Level 4,
// outside the sequence, is a boss level.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/g.h"
#include "app/game_loop.h"
#include "app/game_settings.h"
#include "app/level.h"
#include "app/opponent_level.h"
#include "app/player_progress.h"
#include "app/session.h"
#include "camera/camera_manager.h"
#include "config/game_configs.h"
#include "engine/audio/audio_system.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/physics/layer_mask.h"
#include "engine/platform/application.h"
#include "engine/platform/prefs.h"
#include "engine/resources/resources.h"
#include "engine/spline/spline_path.h"
#include "engine/ui/font.h"
#include "engine/window/screen.h"
#include "generated/configs.h"
#include "generated/save_records.h"
#include "save/save.h"
#include "services/sound.h"
#include "startup/game_components.h"
#include "support/temp_dir.h"
#include "ui/windows_controller.h"
#include "util/assets.h"

namespace levelflowtest {

class LevelFlowTest : public ::testing::Test {
protected:
    // Seconds of game time per frame, so 50 frames make one second.
    static constexpr double kStep = 0.02;

    // Declared before the engine and therefore destroyed after it: the folder with the resources
    // and preferences outlasts everything the engine holds.
    engine_test::TempDir dir;
    engine::Engine engine;
    game::G* root = nullptr;
    game::GameLoop* loop = nullptr;
    std::vector<game::EnumLevelResult> results;
    int launches = 0;

    LevelFlowTest() {
        const std::filesystem::path assets = TRIFORM_TEST_ASSETS;
        // The folder is made first because both the application's data directory and the
        // preferences point into it.
        std::filesystem::create_directories(dir.Path() / "data");
        engine::ApplicationConfig config;
        config.dataDir = (dir.Path() / "data").string();
        engine::Application::Configure(config);
        engine::PlayerPrefs::Open(dir.Path() / "data");
        engine::Resources::SetRoot(ResourcesWithTestLevels(assets / "Resources"));
        engine::LayerTable::SetActive(engine::LayerTable::FromFile(assets / "ProjectSettings" / "layers.json"));
        // Has to come before the first prefab is created below, since prefabs are built from
        // registered components.
        game::RegisterAllComponents();
        engine::Font::SetDefaultFile(assets / "Fonts" / "DejaVuSans.ttf");
        engine::Screen::SetSize(540, 960);
        engine::AudioSystem::Install(engine, {.output = engine::AudioOutput::Silent});

        root = engine::GameObject::Create("G")->AddComponent<game::G>();
        root->SetConfigs(std::shared_ptr<game::Configs>(game::LoadGameConfigs()));
        // The catalogue goes in before the first use of Save, whose objects can only be made once
        // it exists.
        game::GameSettings::Load(TwoRaceLevels(), game::ConfGameBuffs{});
        // Drops progress an earlier test may have left in the static holder; loading an empty
        // DataGame then gives a new player's state.
        game::Save::Reset();
        game::Save::Progress().Load(game::DataGame{});
        auto* windows = game::Assets::CreateImmortal<game::WindowsController>("Main/Windows");
        root->SetWindows(windows);
        windows->Init();
        game::CameraManager::Init();
        game::Sound::Init();
        loop = game::Assets::CreateImmortal<game::GameLoop>("Main/Game");
        root->SetGame(loop);
        loop->Init();
        // Both handlers capture this, so they count and collect for this fixture alone; results
        // keeps the order in which levels ended.
        loop->OnLaunch.Subscribe([this] { ++launches; });
        loop->OnComplete.Subscribe([this](game::EnumLevelResult result) { results.push_back(result); });
    }
    ~LevelFlowTest() override {
        // The destructor's body runs before the members are destroyed, so these resets happen
        // while the engine and the folder still exist.
        game::Save::Reset();
        game::GameSettings::Reset();
        engine::PlayerPrefs::Close();
        engine::Application::Reset();
    }

    void Frames(int count) { engine.RunFrames(count, kStep); }
    // Adding 0.5 rounds to the nearest frame, so a quotient just below a whole number loses none:
    // 2.2 / 0.02 gives 110 frames.
    void Seconds(double seconds) { Frames(static_cast<int>(seconds / kStep + 0.5)); }

    game::Session& Session() const { return *loop->Session(); }
    // Null when the current level is not an OpponentLevel. Player, Opponent and the helpers below
    // go straight through it, so they need a created level of that type.
    game::OpponentLevel* Level() const { return dynamic_cast<game::OpponentLevel*>(Session().Level()); }
    engine::GameObject* Player() const { return Level()->Player(); }
    engine::GameObject* Opponent() const { return Level()->Opponent()->gameObject(); }
    game::WindowsController& Windows() const { return *root->Windows(); }

    // Builds the current level and lets its loading routine end.
    void Create() {
        loop->CreateLevel();
        Frames(2);
    }
    // Launches and runs the countdown to the start of the race; the opponent is given a
    // straight path along the track.
    void LaunchAndStartRace() {
        // The path is set before the launch, so the opponent already has a spline when the race
        // begins.
        GiveOpponentAPath();
        loop->LaunchLevel();
        Seconds(2.2);
    }
    void GiveOpponentAPath() {
        auto* path = engine::GameObject::Create("OpponentPath", &Level()->transform())->AddComponent<engine::SplinePath>();
        // Only x changes, from 0 to 100, while the other two coordinates stay fixed. That lets
        // ReachFinish find the finish on the path by its x alone.
        path->SetPoints({{{0, 0.6f, 2.5f}}, {{40, 0.6f, 2.5f}}, {{100, 0.6f, 2.5f}}});
        Level()->Opponent()->spline = path;
    }
    // Puts a racer into the finish volume and lets physics notice; the opponent is moved
    // along its path, which it keeps to.
    void ReachFinish(engine::GameObject* racer) {
        engine::PathFollower* follower = Level()->Opponent();
        if (racer == follower->gameObject()) {
            // Reads the follower's spline, so GiveOpponentAPath must have run, either directly or
            // through LaunchAndStartRace.
            follower->SetPercent(follower->spline->PercentAt(Level()->FinishPosition().x));
        } else {
            racer->transform().SetPosition(Level()->FinishPosition());
        }
        Frames(2);
    }

private:
    // Levels 1 and 2 form the default sequence. Level 4 is listed in the catalogue but not in that
    // sequence, so a test has to ask for it explicitly.
    static game::ConfGameLevels TwoRaceLevels() {
        game::ConfGameLevels levels;
        levels.original = std::vector<uint32_t>{1, 2};
        levels.originalPattern.sequence = std::vector<game::EnumLevelType>{game::EnumLevelType::COMMON,
                                                                           game::EnumLevelType::COMMON};
        game::ConfLevelsPattern pattern;
        pattern.sequence = std::vector<game::EnumLevelType>{game::EnumLevelType::COMMON};
        levels.customPatterns = std::vector<game::ConfLevelsPattern>{pattern};
        std::vector<game::ConfLevelData> data(3);
        data[0].levelID = 1;
        data[0].levelType = game::EnumLevelType::COMMON;
        data[1].levelID = 2;
        data[1].levelType = game::EnumLevelType::COMMON;
        data[2].levelID = 4;
        data[2].levelType = game::EnumLevelType::BOSS;
        levels.levels = data;
        return levels;
    }

    // The game's resource folders, except that "Levels" holds the test's levels.
    std::filesystem::path ResourcesWithTestLevels(const std::filesystem::path& shipped) const {
        const std::filesystem::path merged = dir.Path() / "Resources";
        std::filesystem::create_directories(merged);
        for (const auto& entry : std::filesystem::directory_iterator(shipped)) {
            // Skipped to leave the name free: create_symlink throws if "Levels" is already there.
            if (entry.path().filename() == "Levels") continue;
            // Linking avoids copying the assets. A relative link target would be resolved from the
            // merged folder, so the asset and fixture paths must be absolute.
            std::filesystem::create_symlink(entry.path(), merged / entry.path().filename());
        }
        std::filesystem::create_symlink(std::filesystem::path(TRIFORM_TEST_FIXTURES) / "levelflow" / "Levels",
                                        merged / "Levels");
        return merged;
    }
};

}  // namespace levelflowtest
