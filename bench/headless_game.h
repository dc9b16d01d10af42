#pragma once
// What the game benchmarks share: a headless run of the real game at a fixed 60 frames a
// second of game time, started as a fresh process would start it, on an empty data folder.

#include <filesystem>

#include "../tests/game/app/startup_state.h"
#include "engine/core/log.h"
#include "engine/platform/application.h"
#include "startup/launch_options.h"

namespace benchgame {

inline game::LaunchOptions HeadlessRun(const std::filesystem::path& data) {
    game::LaunchOptions options;
    options.headless = true;
    options.fixedDeltaTime = 1.0 / 60.0;
    options.seed = 7;
    options.dataDir = data.string();
    options.logLevel = engine::LogLevel::Error;
    return options;
}

// An empty data folder and the game's static services as a new process finds them.
inline void FreshStart(const std::filesystem::path& data) {
    std::filesystem::remove_all(data);
    engine::Application::Reset();
    game::app_test::ForgetStartupState();
}

}  // namespace benchgame
