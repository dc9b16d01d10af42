/*
 * Each gesture becomes a short input script, played at once on the current Input. The hand also
 * records what it holds and where it last pointed; this is its own record, not read back from the
 * input, so it stays true only while gestures go through the hand.
 */
#include "startup/autoplay_hand.h"

#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/input/input_script.h"
#include "engine/input/input_state.h"
#include "engine/ui/button.h"

namespace game {
namespace {

void Play(engine::InputScript script) { engine::Input::Current().Play(std::move(script)); }

}  // namespace

bool CanPress(const engine::Button* button) {
    return button && button->gameObject()->activeInHierarchy() && button->IsInteractable();
}

// The release falls one frame after the press. held_ is false at once, so during that frame only
// busy() tells that the click is unfinished.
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

// Only one key is remembered: call Release before holding another, or the first stays down.
void AutoplayHand::HoldKey(engine::KeyCode key) {
    engine::InputScript script;
    script.PressKey(engine::ScriptTime::Frame(0), key);
    Play(std::move(script));
    heldKey_ = key;
}

void AutoplayHand::Release() {
    engine::InputScript script;
    // Only what is recorded as held is let go, so a call with nothing held plays an empty script.
    if (held_) script.ReleasePointer(engine::ScriptTime::Frame(0));
    if (heldKey_) script.ReleaseKey(engine::ScriptTime::Frame(0), *heldKey_);
    Play(std::move(script));
    held_ = false;
    heldKey_.reset();
}

bool AutoplayHand::busy() const { return engine::Input::Current().scriptPlaying(); }

}  // namespace game
