/*
 * At each frame start, hands the entries now due to the input or, for focus changes, to the
 * application.
 */
#include "startup/input_replayer.h"

#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/input/input_state.h"
#include "engine/platform/application.h"

namespace game {

InputReplayer::InputReplayer(engine::Engine& engine, Replay replay) : engine_(engine), replay_(std::move(replay)) {
    // The hook keeps this, so the replayer must outlive the engine's last frame.
    engine_.AddFrameStartHook([this] { PlayDue(); });
}

void InputReplayer::PlayDue() {
    const long long frame = engine_.clock().frameCount_;
    engine::InputState& input = engine::Input::Current();
    // With entries at frames 3, 3 and 5, frame 3 plays two and leaves next_ at the third.
    for (; next_ < replay_.inputs.size() && replay_.inputs[next_].frame <= frame; ++next_) {
        const RecordedInput::Change& change = replay_.inputs[next_].change;
        if (const auto* focus = std::get_if<FocusChange>(&change)) {
            engine::Application::NotifyFocus(focus->hasFocus);
        } else {
            engine::Apply(std::get<engine::InputEvent>(change), input);
        }
    }
}

}  // namespace game
