#pragma once
// Runs frames until background work has reached the game, with a deadline in real time
// so that a slow machine only waits longer and a broken one still ends the test.

#include <chrono>
#include <functional>
#include <thread>

#include "engine/core/engine.h"

namespace enginetest {

// Returns whether done() held before the deadline.
inline bool FramesUntil(engine::Engine& engine, const std::function<bool()>& done,
                        std::chrono::seconds deadline = std::chrono::seconds(10)) {
    const auto end = std::chrono::steady_clock::now() + deadline;
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        engine.Frame(0.01);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

}  // namespace enginetest
