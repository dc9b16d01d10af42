/*
 * Sets up logging, randomness, paths, preferences and resources from the launch options, then runs
 * frames until a quit is requested or the frame limit is reached. The set-up order matters: the
 * data folder is configured before it is asked for, and the preferences are opened in it before
 * the first scene loads. Frames advance either by a fixed step or by measured time held to the
 * target rate.
 */
#include "app/game_runner.h"

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/platform/application.h"
#include "engine/platform/prefs.h"
#include "engine/resources/resources.h"
#include "engine/tween/tween_manager.h"

namespace game {
namespace {

using SteadyClock = std::chrono::steady_clock;

// Without a display the loop still keeps a steady pace instead of spinning a core.
constexpr double kTargetFrameSeconds = 1.0 / 60.0;

// Without a given seed the steady clock's tick count serves, cut to its low 32 bits.
uint32_t ChooseSeed(const LaunchOptions& options) {
    if (options.seed) return *options.seed;
    return static_cast<uint32_t>(SteadyClock::now().time_since_epoch().count());
}

void BuildScenes(engine::SceneManager& scenes) {
    // The game scene starts empty; the level flow fills it.
    scenes.AddToBuild({"Game", nullptr, nullptr});
}

}  // namespace

int RunGame(const LaunchOptions& options) {
    engine::Logger::SetThreshold(options.logLevel);
    const uint32_t seed = ChooseSeed(options);
    engine::Random::InitState(seed);
    // Passing the logged seed back in the options starts the generator from the same state again.
    engine::LogInfo("Triform " + std::string(TRIFORM_VERSION) + ", seed " + std::to_string(seed));
    if (!options.headless) {
        engine::LogWarning("No window yet: the game runs without a display.");
    }

    engine::ApplicationConfig app_config;
    app_config.dataDir = options.dataDir;
    engine::Application::Configure(app_config);
    const auto data_dir = engine::Application::PersistentDataPath();
    engine::LogInfo("Data folder: " + data_dir.string());
    engine::PlayerPrefs::Open(data_dir);
    engine::Application::InstallSignalHandlers();
    const std::filesystem::path assets =
        options.assetsDir.empty() ? std::filesystem::path(TRIFORM_DEFAULT_ASSETS)
                                   : std::filesystem::path(options.assetsDir);
    engine::Resources::SetRoot(assets / "Resources");

    engine::Engine engine;
    engine::TweenManager::Install(engine);
    BuildScenes(engine.scenes());
    engine.scenes().LoadScene("Game");

    auto last = SteadyClock::now();
    // A limit of 3 runs frames 0, 1 and 2; a limit of 0 runs none, yet the shutdown steps below
    // still happen.
    for (int64_t frame = 0; (!options.frames || frame < *options.frames) &&
                            !engine::Application::QuitRequested();
         ++frame) {
        // A fixed step skips both the clock and the sleep, so these frames run as fast as they
        // can.
        if (options.fixedDeltaTime) {
            engine.Frame(*options.fixedDeltaTime);
            continue;
        }
        const auto now = SteadyClock::now();
        const double elapsed = std::chrono::duration<double>(now - last).count();
        last = now;
        engine.Frame(elapsed);
        const auto spent = SteadyClock::now() - now;
        const auto budget = std::chrono::duration<double>(kTargetFrameSeconds);
        // A frame that took 4 ms sleeps for about 12.7 ms of its 16.7 ms budget, while one over
        // budget goes straight on. The sleep counts towards the next frame's elapsed time.
        if (spent < budget) std::this_thread::sleep_for(budget - spent);
    }
    engine::Application::RaiseQuit();
    engine::LogInfo("Ran " + std::to_string(engine.clock().frameCount_) + " frames.");
    // Closed after RaiseQuit, so that quit handlers still run with the preferences open.
    engine::PlayerPrefs::Close();
    return 0;
}

}  // namespace game
