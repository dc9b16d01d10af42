#pragma once
// A fingerprint of every frame of a run, written as one line a frame ("frame N HASH"):
// the clock, the shared random generator, every rigid body's pose and velocities and the
// session (its level, its coins, the vehicle). Two runs with the same flags and seed
// must write the same file; the first line that differs names the frame where they part.

#include <filesystem>
#include <fstream>

namespace engine {
class Engine;
}

namespace game {

class RunDigest {
public:
    // Opens path (std::runtime_error when it cannot) and writes a line after each frame.
    RunDigest(engine::Engine& engine, const std::filesystem::path& path);

private:
    void WriteFrame();

    std::ofstream out_;
};

}  // namespace game
