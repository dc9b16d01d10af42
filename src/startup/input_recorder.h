#pragma once
// Keeps every input of a run (devices', scripts' and the bot's alike, as the input hears
// them) and every focus change, by frame, and writes them as a replay when the run ends.

#include <filesystem>

#include "engine/core/event.h"
#include "startup/replay_file.h"

namespace engine {
class Engine;
class InputState;
}  // namespace engine

namespace game {

class InputRecorder {
public:
    // Listens to input from now on; `header` holds what the run was started with.
    InputRecorder(engine::Engine& engine, engine::InputState& input, Replay header);
    ~InputRecorder();
    InputRecorder(const InputRecorder&) = delete;
    InputRecorder& operator=(const InputRecorder&) = delete;

    // Writes the replay of a run that lasted `frames` frames (std::runtime_error when it
    // cannot be written).
    void Save(const std::filesystem::path& path, long long frames);

private:
    void Keep(RecordedInput::Change change);

    engine::Engine& engine_;
    engine::InputState& input_;
    engine::Subscription focus_;
    Replay replay_;
};

}  // namespace game
