#pragma once
// The service root: exists once in the "game" scene and holds the services every other
// part of the game reaches through G::Instance(): the window manager, the game loop and
// the loaded config bundle, plus the save manager. When its component is created it runs
// the start-up sequence; when the application pauses or quits it saves the game.
// SaveGameState is the one way to save now (the game loop saves at each level's end).

#include <cstdint>
#include <memory>
#include <optional>

#include "app/level_result.h"
#include "engine/core/routine.h"
#include "util/singleton.h"

namespace game {

class Configs;
class GameData;
class GameLoop;
class ILoader;
class SDK;
class TimeRewards;
class WindowsController;

class G : public Singleton<G> {
public:
    static constexpr const char* kGameSceneName = "game";
    // The templates of the game loop and the window manager, made once at start-up.
    static constexpr const char* kGameLoopPath = "Main/Game";
    static constexpr const char* kWindowsPath = "Main/Windows";
    // The bank's sound of every button press in the windows.
    static constexpr const char* kButtonClickSound = "button_click";

    // The catalogue level the next start-up puts the progress at (PlayerProgress::JumpTo)
    // once the save is loaded; none: the saved progress's own level. Set by start-up.
    static void SetStartLevel(std::optional<uint32_t> levelId) { startLevel_ = levelId; }

    G();
    ~G() override;
    G(const G&) = delete;
    G& operator=(const G&) = delete;

    WindowsController* Windows() const { return windows_.Get(); }
    void SetWindows(WindowsController* windows);
    GameLoop* Game() const { return game_.Get(); }
    void SetGame(GameLoop* game);
    Configs* GetConfigs() const { return configs_.get(); }
    void SetConfigs(std::shared_ptr<Configs> configs);

    // Waits for the "game" scene to become active, runs Init and then hooks the level
    // analytics to the game loop. A failing step is logged as an error and ends the run
    // with exit code 1.
    engine::Routine SafeInit();
    // The start-up sequence, in order; any exception stops it at that step.
    engine::Routine Init();
    // Reads the config bundle the game ships.
    void LoadConfigs();
    // Builds the static game settings from the loaded configs.
    void LoadGameSettings();
    // Creates the save manager and loads the save, or starts a new game.
    void LoadGameState();
    // Hands the loaded daily calendar and offline clock to the save manager in place of
    // the placeholders it was given, and loads them from the save.
    void AttachTimeRewardsToSave();
    // Saves the game now; false (and logged as a warning with the reason) when the save
    // failed.
    bool SaveGameState();

protected:
    void Awake() override;
    void RegisterPersistentStructures();
    void OnDestroy() override;

private:
    void OnApplicationPause(bool paused);
    void OnApplicationQuit();
    void OnLevelLaunched();
    void OnLevelCompleted(EnumLevelResult result);

    engine::Ref<WindowsController> windows_;
    engine::Ref<GameLoop> game_;
    std::shared_ptr<Configs> configs_;
    std::unique_ptr<GameData> _gameData;
    // The outside services' integrations, loaded by the loader during start-up.
    const std::unique_ptr<SDK> _sdk;
    // The stand-in loader when there is no loader scene; kept for the routine using it.
    std::unique_ptr<ILoader> nullLoader_;
    // Loads the daily and offline rewards; kept while its loading step runs.
    std::unique_ptr<TimeRewards> timeRewards_;
    // The level whose START was sent; its result goes out under the same id.
    int launchedLevelId_ = 0;
    static inline std::optional<uint32_t> startLevel_;
};

}  // namespace game
