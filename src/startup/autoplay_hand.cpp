#include "startup/autoplay_hand.h"

#include "engine/input/input.h"
#include "engine/input/input_script.h"
#include "engine/input/input_state.h"

namespace game {
namespace {

void Play(engine::InputScript script) { engine::Input::Current().Play(std::move(script)); }

}  // namespace

void AutoplayHand::Click(engine::Vector2 position) {
    engine::InputScript script;
    script.MovePointer(engine::ScriptTime::Frame(0), position)
        .PressPointer(engine::ScriptTime::Frame(0), position)
        .ReleasePointer(engine::ScriptTime::Frame(1));
    Play(std::move(script));
    held_ = false;
    position_ = position;
}

void AutoplayHand::Press(engine::Vector2 position) {
    engine::InputScript script;
    script.PressPointer(engine::ScriptTime::Frame(0), position);
    Play(std::move(script));
    held_ = true;
    position_ = position;
}

void AutoplayHand::MoveTo(engine::Vector2 position) {
    engine::InputScript script;
    script.MovePointer(engine::ScriptTime::Frame(0), position);
    Play(std::move(script));
    position_ = position;
}

void AutoplayHand::Release() {
    engine::InputScript script;
    script.ReleasePointer(engine::ScriptTime::Frame(0));
    Play(std::move(script));
    held_ = false;
}

bool AutoplayHand::busy() const { return engine::Input::Current().scriptPlaying(); }

}  // namespace game
