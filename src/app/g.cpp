#include "app/g.h"

#include "app/loader.h"
#include "app/settings.h"
#include "camera/camera_manager.h"
#include "config/configs.h"
#include "config/game_configs.h"
#include "engine/core/scene_manager.h"
#include "engine/platform/application.h"
#include "save/game_data.h"
#include "services/ads.h"
#include "services/sdk.h"
#include "services/sound.h"
#include "ui/windows_controller.h"
#include "util/log.h"

namespace game {

G::G() : _sdk(std::make_unique<SDK>()) {}
G::~G() = default;

void G::SetConfigs(std::shared_ptr<Configs> configs) { configs_ = std::move(configs); }
void G::SetWindows(WindowsController* windows) { windows_ = windows; }

void G::Awake() {
    engine::Application::OnPause.Subscribe(this, &G::OnApplicationPause);
    engine::Application::OnQuit.Subscribe(this, &G::OnApplicationQuit);
    StartRoutine(SafeInit());
}

void G::OnDestroy() {
    engine::Application::OnPause.Unsubscribe(this, &G::OnApplicationPause);
    engine::Application::OnQuit.Unsubscribe(this, &G::OnApplicationQuit);
}

engine::Routine G::SafeInit() {
    co_await engine::Until{[] {
        const engine::Scene* active = engine::SceneManager::Current().GetActiveScene();
        return active && active->name() == kGameSceneName;
    }};
    co_await Init();
}

engine::Routine G::Init() {
    LoadConfigs();
    LoadGameState();

    CameraManager::Init();
    Sound::Init();
    Ads::Init();

    ILoader* loader = Loader::Instance();
    if (!loader) {
        nullLoader_ = std::make_unique<NullLoader>();
        loader = nullLoader_.get();
    }
    co_await loader->Load(_sdk.get(), 0.2f);
    co_await loader->Load(nullptr, 1.0f);
    loader->Close();
}

void G::LoadConfigs() { configs_ = LoadGameConfigs(); }

void G::LoadGameState() {
    _gameData = std::make_unique<GameData>(GameData::StateFileDir() / Settings::DATA_FILE, Settings::VERSION);
    _gameData->UnregisterPersistentStructures();
    _gameData->TryLoadOrCreateNew();
}

bool G::SaveGameState() {
    // A pause during start-up, before the save is loaded, has nothing to write yet.
    if (!_gameData) {
        Log::Warn("G.SaveGameState: Nothing to save before the game state is loaded.");
        return false;
    }
    const PersistError error = _gameData->SaveLocal();
    if (!error.IsOk()) {
        Log::Error("G.SaveGameState: Save game state ended with error.");
        return false;
    }
    Log::Debug("G.SaveGameState: Save game state loaded successful.");
    _gameData->RememberSuccessfulSave();
    return true;
}

void G::OnApplicationPause(bool paused) {
    if (paused) {
        SaveGameState();
    } else {
        _sdk->OnApplicationPause();
    }
}

void G::OnApplicationQuit() { SaveGameState(); }

}  // namespace game
