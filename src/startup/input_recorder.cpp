/*
 * Two callbacks, one for input events and one for pause changes, feed Keep, which stamps each
 * change with the engine's frame count; Save then writes the collected replay.
 */
#include "startup/input_recorder.h"

#include "engine/core/engine.h"
#include "engine/input/input_state.h"
#include "engine/platform/application.h"

namespace game {

InputRecorder::InputRecorder(engine::Engine& engine, engine::InputState& input, Replay header)
    : engine_(engine), input_(input), replay_(std::move(header)) {
    input_.SetEventListener([this](const engine::InputEvent& event) { Keep(event); });
    // OnPause says true when the focus went away.
    focus_ = engine::Application::OnPause.Subscribe([this](bool paused) { Keep(FocusChange{!paused}); });
}

InputRecorder::~InputRecorder() {
    // Both callbacks capture this, so they are taken off before the object goes.
    input_.SetEventListener(nullptr);
    engine::Application::OnPause.Unsubscribe(focus_);
}

void InputRecorder::Keep(RecordedInput::Change change) {
    // Entries stay in arrival order, which InputReplayer's forward-only cursor relies on.
    replay_.inputs.push_back({engine_.clock().frameCount_, std::move(change)});
}

void InputRecorder::Save(const std::filesystem::path& path, long long frames) {
    replay_.frames = frames;
    SaveReplay(replay_, path);
}

}  // namespace game
