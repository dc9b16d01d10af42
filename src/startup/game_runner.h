#pragma once
// Runs the game: sets up the engine from the launch options and drives its frame loop
// until the player quits or the requested number of frames has run. GameRunner is the
// same run one frame at a time, for the benchmarks that time start-up and play.

#include <chrono>
#include <cstdint>
#include <memory>

#include "startup/launch_options.h"

namespace engine {
class Engine;
class Renderer;
class Window;
}  // namespace engine

namespace game {

class InputRecorder;
class InputReplayer;
class RunDigest;

class GameRunner {
public:
    // Configures the application, the resources and the engine and loads the first
    // scene. Throws std::runtime_error when the window cannot be opened, and ReplayError
    // for a replay that cannot be played.
    explicit GameRunner(const LaunchOptions& options);
    ~GameRunner();
    GameRunner(const GameRunner&) = delete;
    GameRunner& operator=(const GameRunner&) = delete;

    engine::Engine& engine() { return *engine_; }

    // Runs one frame, at the fixed frame time or paced to real time; false once the run
    // is over (quit requested, or the frames asked for have run).
    bool RunFrame();
    // Ends the run: the quit notification (which saves), the screenshot when one was
    // asked for. Returns the process exit code.
    int Finish();

private:
    LaunchOptions options_;
    // Declared in this order so the renderer goes first, then the engine, then the window
    // that holds the GL context.
    std::unique_ptr<engine::Window> window_;
    std::unique_ptr<engine::Engine> engine_;
    std::unique_ptr<engine::Renderer> renderer_;
    std::unique_ptr<RunDigest> digest_;
    std::unique_ptr<InputRecorder> recorder_;
    std::unique_ptr<InputReplayer> replayer_;
    int64_t frames_ = 0;
    std::chrono::steady_clock::time_point last_;
    bool finished_ = false;
};

// Returns the process exit code.
int RunGame(const LaunchOptions& options);

}  // namespace game
