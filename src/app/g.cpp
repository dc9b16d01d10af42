#include "app/g.h"

#include <array>
#include <exception>
#include <stdexcept>
#include <string>

#include "app/game_loop.h"
#include "app/game_settings.h"
#include "app/loader.h"
#include "app/player_progress.h"
#include "app/session.h"
#include "camera/camera_manager.h"
#include "config/configs.h"
#include "config/game_configs.h"
#include "engine/async/task_awaiter.h"
#include "engine/core/scene_manager.h"
#include "engine/platform/application.h"
#include "generated/configs.h"
#include "market/buffs.h"
#include "market/inventory.h"
#include "rewards/time_rewards.h"
#include "save/game_data.h"
#include "save/save.h"
#include "services/ads.h"
#include "services/product_statistics.h"
#include "services/routine_host.h"
#include "services/sdk.h"
#include "services/sound.h"
#include "ui/screenbound_indicator_window.h"
#include "ui/window.h"
#include "ui/windows_controller.h"
#include "util/assets.h"
#include "util/log.h"
#include "util/settings.h"

namespace game {

namespace {

// The player's vehicle of the level the game loop's session runs, if any.
const engine::GameObject* RunningPlayer() {
    const G* root = G::Instance();
    const GameLoop* game = root ? root->Game() : nullptr;
    const Session* session = game ? game->Session() : nullptr;
    return session ? session->Player() : nullptr;
}

}  // namespace

G::G() : _sdk(std::make_unique<SDK>()) {}
G::~G() = default;

void G::SetConfigs(std::shared_ptr<Configs> configs) { configs_ = std::move(configs); }

void G::SetGame(GameLoop* game) { game_ = game; }

void G::SetWindows(WindowsController* windows) {
    windows_ = windows;
    WindowsController::SetMain(windows);
}

void G::Awake() {
    engine::Application::OnPause.Subscribe(this, &G::OnApplicationPause);
    engine::Application::OnQuit.Subscribe(this, &G::OnApplicationQuit);
    RoutineHost::Set(this);
    ScreenboundIndicatorWindow::SetPlayerLocator(&RunningPlayer);
    StartRoutine(SafeInit());
}

void G::OnDestroy() {
    engine::Application::OnPause.Unsubscribe(this, &G::OnApplicationPause);
    engine::Application::OnQuit.Unsubscribe(this, &G::OnApplicationQuit);
    RoutineHost::Release(this);
    if (WindowsController::Main() == Windows()) WindowsController::SetMain(nullptr);
    if (!Game()) return;
    Game()->OnLaunch.Unsubscribe(this, &G::OnLevelLaunched);
    Game()->OnComplete.Unsubscribe(this, &G::OnLevelCompleted);
}

engine::Routine G::SafeInit() {
    co_await engine::Until{[] {
        const engine::Scene* active = engine::SceneManager::Current().GetActiveScene();
        return active && active->name() == kGameSceneName;
    }};
    try {
        co_await Init();
    } catch (const std::exception& error) {
        // Nothing can be played without what start-up loads: say what is missing and end
        // the run as a failure rather than leave the loading screen up.
        Log::Error(std::string("G.Init: The game cannot start: ") + error.what());
        engine::Application::RequestQuit(1);
        co_return;
    }
    // The level analytics: a launch sends START, the result COMPLETE or FAIL.
    Game()->OnLaunch.Subscribe(this, &G::OnLevelLaunched);
    Game()->OnComplete.Subscribe(this, &G::OnLevelCompleted);
}

engine::Routine G::Init() {
    LoadConfigs();
    LoadGameSettings();
    LoadGameState();
    if (startLevel_) Save::Progress().JumpTo(*startLevel_);

    // Both templates load at the same time; each is used only once both are there.
    auto game = Assets::CreateImmortalAsync<GameLoop>(kGameLoopPath);
    auto windows = Assets::CreateImmortalAsync<WindowsController>(kWindowsPath);
    // The sound cues render on the workers meanwhile, after the templates' reads.
    Sound::PrepareClips();
    co_await engine::Until{[&game, &windows] { return game.IsDone() && windows.IsDone(); }};
    SetGame(game.Result());
    SetWindows(windows.Result());

    Windows()->Init();
    CameraManager::Init();
    Sound::Init();
    Windows()->OnButtonClick.Subscribe([] { Sound::Play(kButtonClickSound); });
    Window::SetSoundPlayer([](const std::string& name) { Sound::PlayIfLoaded(name); });
    Ads::Init();

    ILoader* loader = Loader::Instance();
    if (!loader) {
        nullLoader_ = std::make_unique<NullLoader>();
        loader = nullLoader_.get();
    }
    co_await loader->Load(_sdk.get(), 0.2f);
    timeRewards_ = std::make_unique<TimeRewards>();
    co_await loader->Load(timeRewards_.get(), 0.5f);
    AttachTimeRewardsToSave();

    Game()->Init();
    Game()->CreateLevel();
    co_await loader->Load(nullptr, 1.0f);
    loader->Close();
}

void G::LoadConfigs() { configs_ = LoadGameConfigs(); }

void G::LoadGameSettings() {
    // Both names must exist in the bundle, since the results of Get are dereferenced directly.
    GameSettings::Load(*configs_->Get<ConfGameLevels>("@game_levels"), *configs_->Get<ConfGameBuffs>("@game_buffs"));
}

void G::LoadGameState() {
    _gameData = std::make_unique<GameData>(GameData::StateFileDir() / Settings::DATA_FILE, Settings::VERSION);
    RegisterPersistentStructures();
    _gameData->TryLoadOrCreateNew();
}

void G::RegisterPersistentStructures() {
    _gameData->UnregisterPersistentStructures();
    const std::array<IPersistent*, 5> persistent{&TimeRewards::Offline(), &TimeRewards::Daily(), &Save::Progress(),
                                                 &Save::Inventory(), &Save::Buffs()};
    _gameData->RegisterPersistentStructures(persistent);
}

void G::AttachTimeRewardsToSave() {
    // The save was loaded while the time rewards were still placeholders: the live
    // calendar and offline clock take their place and read their saved state, so that a
    // restart neither forgets a claimed day nor lets it be claimed again.
    if (!_gameData) return;
    RegisterPersistentStructures();
    const DataGame& saved = _gameData->LastSave().local;
    for (ITimeReward* reward : {&TimeRewards::Offline(), &TimeRewards::Daily()}) {
        try {
            reward->Load(saved);
        } catch (const std::invalid_argument& error) {
            Log::Warn(std::string("G.AttachTimeRewardsToSave: a saved reward time does not read, starting it afresh: ") +
                      error.what());
        }
    }
}

bool G::SaveGameState() {
    // A pause during start-up, before the save is loaded, has nothing to write yet.
    if (!_gameData) {
        Log::Warn("G.SaveGameState: Nothing to save before the game state is loaded.");
        return false;
    }
    const PersistError error = _gameData->SaveLocal();
    if (!error.IsOk()) {
        // The store's own line is at info level; the player's progress at risk is worth a
        // warning that says why.
        Log::Warn("G.SaveGameState: Save game state ended with error: " + error.ToString());
        return false;
    }
    Log::Debug("G.SaveGameState: Save game state loaded successful.");
    _gameData->RememberSuccessfulSave();
    return true;
}

// The SDK is told when a pause ends, not when it starts; the start is used for saving, with the
// result ignored.
void G::OnApplicationPause(bool paused) {
    if (paused) {
        SaveGameState();
    } else {
        _sdk->OnApplicationPause();
    }
}

void G::OnApplicationQuit() { SaveGameState(); }

void G::OnLevelLaunched() {
    // A victory advances the progress before the result is raised, so the level played
    // is the one current at its launch.
    launchedLevelId_ = static_cast<int>(Save::Progress().LevelId());
    ProductStatistics::LocationEvent(EnumProductProgressStatus::START, launchedLevelId_);
}

void G::OnLevelCompleted(EnumLevelResult result) {
    switch (result) {
        case EnumLevelResult::WIN:
            ProductStatistics::LocationEvent(EnumProductProgressStatus::COMPLETE, launchedLevelId_);
            break;
        case EnumLevelResult::FAIL:
            ProductStatistics::LocationEvent(EnumProductProgressStatus::FAIL, launchedLevelId_);
            break;
        // A skipped level sends nothing, so a START sent for it stays without a closing event.
        case EnumLevelResult::SKIP:
            break;
    }
}

}  // namespace game
