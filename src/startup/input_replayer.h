#pragma once
// Plays a replay's inputs and focus changes back into the running game, each at the start
// of the frame it was recorded in, before the input fixes what that frame sees.

#include <cstddef>

#include "startup/replay_file.h"

namespace engine {
class Engine;
}

namespace game {

class InputReplayer {
public:
    // Adds its frame-start hook: call before the input is installed, so that it runs first.
    InputReplayer(engine::Engine& engine, Replay replay);

private:
    void PlayDue();

    engine::Engine& engine_;
    Replay replay_;
    size_t next_ = 0;
};

}  // namespace game
