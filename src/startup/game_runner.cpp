#include "startup/game_runner.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <thread>

#include "app/g.h"
#include "app/game_scenes.h"
#include "app/level_settings.h"
#include "bonus/bonus_stage.h"
#include "config/game_configs.h"
#include "engine/async/task_pool.h"
#include "engine/audio/audio_system.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/input/input.h"
#include "engine/input/input_script.h"
#include "engine/input/input_state.h"
#include "engine/input/sdl_input.h"
#include "engine/net/http_client.h"
#include "engine/physics/layer_mask.h"
#include "engine/platform/application.h"
#include "engine/platform/log_file.h"
#include "engine/platform/prefs.h"
#include "engine/render/demo_scene.h"
#include "engine/render/image.h"
#include "engine/render/renderer.h"
#include "engine/resources/resources.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/font.h"
#include "engine/ui/ui_system.h"
#include "engine/window/screen.h"
#include "engine/window/window.h"
#include "generated/configs.h"
#include "save/save_load_operations.h"
#include "services/analytics_journal.h"
#include "startup/autoplay_bonus.h"
#include "startup/autoplay_bot.h"
#include "startup/game_components.h"
#include "startup/input_recorder.h"
#include "startup/input_replayer.h"
#include "startup/replay_file.h"
#include "startup/run_digest.h"
#include "startup/test_window_opener.h"
#include "startup/window_placement.h"
#include "ui/ui_demo_scene.h"
#include "util/install_paths.h"
#include "util/settings.h"

namespace game {
namespace {

using SteadyClock = std::chrono::steady_clock;

// Without a display the loop still keeps a steady pace instead of spinning a core.
constexpr double kTargetFrameSeconds = 1.0 / 60.0;
// How long a scripted tap holds the screen.
constexpr double kTapSeconds = 0.05;

uint32_t ChooseSeed(const LaunchOptions& options) {
    if (options.seed) return *options.seed;
    return static_cast<uint32_t>(SteadyClock::now().time_since_epoch().count());
}

constexpr const char* kDemoSceneName = "Demo";

void BuildScenes(engine::SceneManager& scenes) {
    AddGameScenes(scenes);
    BonusStage::AddScene(scenes);
    scenes.AddToBuild({kDemoSceneName, nullptr, engine::BuildDemoScene});
    scenes.AddToBuild({kUiDemoSceneName, nullptr, BuildUiDemoScene});
}

const char* FirstScene(const LaunchOptions& options) {
    if (options.demo) return kDemoSceneName;
    if (options.bonusStage) return kBonusSceneName;
    if (options.uiDemo) return kUiDemoSceneName;
    // The game starts through its loader scene, which brings in the "game" scene.
    return kLoaderSceneName;
}

// A window when the player sees the game, or a hidden one when a headless run still has
// to draw a screenshot; none when nothing is drawn.
std::unique_ptr<engine::Window> OpenWindow(const LaunchOptions& options, const std::filesystem::path& assets) {
    const bool drawsOffscreen = options.headless && !options.screenshotPath.empty();
    if (options.headless && !drawsOffscreen) return nullptr;
    // Without a display, the offscreen driver still gives a GL context that draws.
    if (drawsOffscreen) setenv("SDL_VIDEODRIVER", "offscreen", 1);
    engine::WindowSettings settings;
    settings.width = options.width;
    settings.height = options.height;
    settings.fullscreen = options.fullscreen && !drawsOffscreen;
    settings.hidden = drawsOffscreen;
    settings.iconPath = (assets / "Icons" / "triform-128.png").string();
    // A window the player sees opens where it was left; pictures drawn offscreen always
    // come out at the size asked for.
    if (const auto place = LoadWindowPlacement(); place && !drawsOffscreen) {
        settings.x = place->x;
        settings.y = place->y;
        if (!options.sizeGiven) {
            settings.width = place->width;
            settings.height = place->height;
        }
        if (!options.fullscreenGiven) settings.fullscreen = place->fullscreen;
    }
    return std::make_unique<engine::Window>(settings);
}

// The bot plays from the first frame on, kept across the scene loads of start-up. Without
// a profile it only watches and reports the levels (a replay presses for it).
void StartBot(std::optional<BotProfile> profile, std::optional<int> levels, uint32_t seed) {
    auto* holder = engine::GameObject::Create("Autoplay");
    engine::GameObject::DontDestroyOnLoad(holder);
    auto* bot = holder->AddComponent<AutoplayBot>();
    bot->levels = levels;
    bot->watchOnly = !profile;
    if (profile) bot->driver = MakeBotDriver(*profile, seed);
    bot->report = [](const std::string& line) { std::cout << line << std::endl; };
}

// The bonus stage's bot, kept across its layouts' scene loads; it plays --levels layouts
// (every layout once by default).
void StartBonusBot(BotProfile profile, std::optional<int> layouts) {
    auto* holder = engine::GameObject::Create("Autoplay");
    engine::GameObject::DontDestroyOnLoad(holder);
    auto* bot = holder->AddComponent<BonusAutoplayBot>();
    bot->layouts = layouts;
    bot->drives = profile != BotProfile::Idle;
    bot->report = [](const std::string& line) { std::cout << line << std::endl; };
}

// The bonus stage opens at the layout asked for, or where it was left; a layout the list
// lacks stops the game with the layouts it has.
void ChooseBonusLayout(int asked) {
    const int count = BonusStage::LayoutCount();
    const int layout = asked >= 0 ? asked : SaveLoadOperations::SavedLevel();
    if (layout >= count) {
        if (asked < 0) {
            BonusStage::Choose(0);
            return;
        }
        throw std::runtime_error("There is no bonus layout " + std::to_string(asked) + "; its layouts are 0 to " +
                                 std::to_string(count - 1) + ".");
    }
    BonusStage::Choose(std::max(0, layout));
}

// A replay plays the run it recorded: its seed, frame time, screen and start level, for
// as many frames as that run lasted.
void TakeReplaySettings(const Replay& replay, LaunchOptions& options) {
    options.seed = replay.seed;
    options.fixedDeltaTime = replay.frameTime;
    options.width = replay.width;
    options.height = replay.height;
    options.sizeGiven = true;
    options.startLevel = replay.startLevel;
    options.frames = replay.frames;
}

Replay RecordingHeader(const LaunchOptions& options, uint32_t seed) {
    Replay header;
    header.version = TRIFORM_VERSION;
    header.seed = seed;
    header.frameTime = *options.fixedDeltaTime;
    header.width = options.width;
    header.height = options.height;
    header.startLevel = options.startLevel;
    header.bot = options.autoplay;
    header.levels = options.levels;
    return header;
}

// The taps asked for on the command line, as a finger would make them on this screen.
void PlayTaps(const LaunchOptions& options) {
    if (options.taps.empty()) return;
    engine::InputScript script;
    for (const ScreenTap& tap : options.taps) {
        const engine::Vector2 at{tap.x * static_cast<float>(options.width),
                                 (1 - tap.y) * static_cast<float>(options.height)};
        script.MovePointer(engine::ScriptTime::Seconds(tap.seconds), at)
            .PressPointer(engine::ScriptTime::Seconds(tap.seconds), at)
            .ReleasePointer(engine::ScriptTime::Seconds(tap.seconds + kTapSeconds));
    }
    engine::Input::Current().Play(std::move(script));
}

// A level asked for on the command line must be one the game has, which is checked
// before anything starts so that a wrong number stops the game with a message.
void RequireCatalogueLevel(uint32_t id) {
    const std::unique_ptr<Configs> configs = LoadGameConfigs();
    const LevelSettings catalogue(*configs->Get<ConfGameLevels>("@game_levels"));
    if (catalogue.Find(id)) return;
    std::string ids;
    for (const LevelData& level : catalogue.GetAll()) ids += (ids.empty() ? "" : ", ") + std::to_string(level.ID());
    throw std::runtime_error("There is no level " + std::to_string(id) + " in the game; its levels are " + ids + ".");
}

int WriteScreenshot(const engine::Renderer* renderer, const std::string& path) {
    try {
        if (!renderer) throw std::logic_error("Nothing was drawn.");
        engine::WritePng(renderer->CaptureScreen(), path);
    } catch (const std::exception& error) {
        engine::LogError("No screenshot written to " + path + ": " + error.what());
        return 1;
    }
    engine::LogInfo("Screenshot written to " + path);
    return 0;
}

void ConfigureApplication(const LaunchOptions& options) {
    engine::ApplicationConfig app_config;
    app_config.dataDir = options.dataDir;
    engine::Application::Configure(app_config);
}

// The data folder's subfolder of run logs.
constexpr const char* kRunLogFolder = "logs";

// The run's log file in the data folder, at info level (debug too when the terminal asks
// for it). A game that cannot keep one still plays, and says why on the terminal.
std::unique_ptr<engine::LogFile> OpenRunLog(const LaunchOptions& options) {
    try {
        const auto folder = engine::Application::PersistentDataPath() / kRunLogFolder;
        return std::make_unique<engine::LogFile>(folder, std::min(options.logLevel, engine::LogLevel::Info));
    } catch (const std::runtime_error& error) {
        engine::LogWarning(error.what());
        return nullptr;
    }
}

}  // namespace

GameRunner::GameRunner(const LaunchOptions& options) : options_(options) {
    engine::Logger::SetThreshold(options_.logLevel);
    std::optional<Replay> replay;
    if (!options_.replayPath.empty()) {
        replay = LoadReplay(options_.replayPath, TRIFORM_VERSION);
        TakeReplaySettings(*replay, options_);
    }
    ConfigureApplication(options_);
    // With a fixed frame time a run must repeat itself, so background results land on
    // fixed frames however fast the workers are.
    engine::TaskPool::SetLockstep(options_.fixedDeltaTime.has_value());
    engine::TaskPool::SetWorkerDelay(std::chrono::milliseconds(options_.slowWorkersMs));
    const uint32_t seed = ChooseSeed(options_);
    engine::Random::InitState(seed);
    engine::LogInfo("Triform " + std::string(TRIFORM_VERSION) + ", seed " + std::to_string(seed));
    engine::Screen::SetSize(options_.width, options_.height);

    const auto data_dir = engine::Application::PersistentDataPath();
    engine::LogInfo("Data folder: " + data_dir.string());
    // A bad settings file stops the game here, with the setting named, before any use.
    Settings::LoadOverrides(data_dir / Settings::kFileName,
                            {kRunLogFolder, AnalyticsJournal::FILE_NAME, engine::Application::kDeviceIdFileName});
    const std::filesystem::path assets =
        options_.assetsDir.empty() ? DefaultAssetsDir()
                                   : std::filesystem::path(options_.assetsDir);
    engine::LogInfo("Assets: " + assets.string());
    engine::Resources::SetRoot(assets / "Resources");
    RegisterAllComponents();
    engine::Font::SetDefaultFile(assets / "Fonts" / "DejaVuSans.ttf");
    engine::LayerTable::SetActive(engine::LayerTable::FromFile(assets / "ProjectSettings" / "layers.json"));
    if (options_.startLevel) RequireCatalogueLevel(*options_.startLevel);
    G::SetStartLevel(options_.startLevel);

    engine::PlayerPrefs::Open(data_dir);
    try {
        window_ = OpenWindow(options_, assets);
    } catch (const std::runtime_error& error) {
        engine::PlayerPrefs::Close();
        throw std::runtime_error(std::string(error.what()) + " (run with --headless to play without a display)");
    }
    engine::Application::InstallSignalHandlers();
    engine_ = std::make_unique<engine::Engine>();
    if (window_) {
        renderer_ = std::make_unique<engine::Renderer>(*engine_, *window_);
        // Events are pumped before the input's own frame-start hook fixes what the frame sees.
        // A replay plays its own input: the player's hands and focus change nothing.
        if (replay) {
            window_->SetFollowsFocus(false);
        } else {
            window_->AddEventListener([](const SDL_Event& event) { engine::FeedSdlEvent(event); });
        }
        engine_->AddFrameStartHook([this] { window_->PumpEvents(); });
    }
    if (!options_.digestPath.empty()) digest_ = std::make_unique<RunDigest>(*engine_, options_.digestPath);
    if (replay) replayer_ = std::make_unique<InputReplayer>(*engine_, std::move(*replay));
    engine::InputState& input = engine::Input::Install(*engine_);
    if (!options_.recordPath.empty()) recorder_ = std::make_unique<InputRecorder>(*engine_, input, RecordingHeader(options_, seed));
    if (!window_) {
        // Without a window the screens are still laid out at the asked size, so a scripted
        // tap lands where it would on that phone.
        engine::UiSystem::Install(*engine_).SetScreenSize(
            {static_cast<float>(options_.width), static_cast<float>(options_.height)});
    }
    // A headless run never looks for a sound card; playback still follows the frames.
    engine::AudioSystem::Install(*engine_, {.output = options_.headless ? engine::AudioOutput::Silent
                                                                        : engine::AudioOutput::Device});
    engine::TweenManager::Install(*engine_);
    BuildScenes(engine_->scenes());
    if (options_.bonusStage) ChooseBonusLayout(*options_.bonusStage);
    engine_->scenes().LoadScene(FirstScene(options_));
    if (options_.autoplay && options_.bonusStage) {
        StartBonusBot(*options_.autoplay, options_.levels);
    } else if (options_.autoplay) {
        StartBot(*options_.autoplay, options_.levels, seed);
    }
    if (replayer_) StartBot(std::nullopt, std::nullopt, seed);
    PlayTaps(options_);
    if (options_.testWindow) TestWindowOpener::Install();
    last_ = SteadyClock::now();
}

GameRunner::~GameRunner() {
    if (!finished_) Finish();
}

bool GameRunner::RunFrame() {
    if ((options_.frames && frames_ >= *options_.frames) || engine::Application::QuitRequested()) return false;
    ++frames_;
    const auto now = SteadyClock::now();
    double budget = kTargetFrameSeconds;
    if (options_.fixedDeltaTime) {
        engine_->Frame(*options_.fixedDeltaTime);
        // Unwatched, a fixed-time run goes as fast as it can; a person watching (recording
        // or replaying in a window) sees it at its own pace.
        if (!window_ || window_->hidden()) return true;
        budget = *options_.fixedDeltaTime;
    } else {
        const double elapsed = std::chrono::duration<double>(now - last_).count();
        last_ = now;
        engine_->Frame(elapsed);
    }
    const auto spent = SteadyClock::now() - now;
    const auto pace = std::chrono::duration<double>(budget);
    if (spent < pace) std::this_thread::sleep_for(pace - spent);
    return true;
}

int GameRunner::Finish() {
    finished_ = true;
    engine::Application::RaiseQuit();
    // A slow time server must not hold the quit up for its whole timeout.
    engine::HttpClient::CancelAll();
    engine::LogInfo("Ran " + std::to_string(engine_->clock().frameCount_) + " frames.");
    int exitCode = engine::Application::ExitCode();
    if (!options_.screenshotPath.empty()) {
        exitCode = std::max(exitCode, WriteScreenshot(renderer_.get(), options_.screenshotPath));
    }
    if (window_ && !window_->hidden()) SaveWindowPlacement(window_->placement());
    if (recorder_) {
        try {
            recorder_->Save(options_.recordPath, frames_);
            engine::LogInfo("Replay written to " + options_.recordPath);
        } catch (const std::runtime_error& error) {
            engine::LogError(error.what());
            exitCode = std::max(exitCode, 1);
        }
    }
    engine::PlayerPrefs::Close();
    return exitCode;
}

int RunGame(const LaunchOptions& options) {
    engine::Logger::SetThreshold(options.logLevel);
    ConfigureApplication(options);
    // Opened before anything else and closed after everything, so that a failed start
    // and the last lines of the run are in the file too.
    const std::unique_ptr<engine::LogFile> log = OpenRunLog(options);
    if (log) engine::LogInfo("Log file: " + log->path().string());
    std::unique_ptr<GameRunner> runner;
    try {
        runner = std::make_unique<GameRunner>(options);
    } catch (const std::runtime_error& error) {
        engine::LogError(error.what());
        return 1;
    }
    try {
        while (runner->RunFrame()) {
        }
        return runner->Finish();
    } catch (const std::exception& error) {
        // Logged here, while the log file is still open, so the report has it.
        engine::LogError(std::string("The game stopped on an error: ") + error.what());
        return 1;
    }
}

}  // namespace game
