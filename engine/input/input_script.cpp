/*
 * Turns builder calls into a list of steps, each with a start, an end and a function to run on the
 * input state. Buttons, keys, fingers and spans are checked while the script is built, so a
 * mistake shows at the call that made it. Drags are put together from a press, a glide and a
 * release. Advance walks the whole list each frame and marks steps as done, and finished tells
 * when none is left.
 */
#include "engine/input/input_script.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/input/input_state.h"

namespace engine {
namespace {

// Unscaled time adds up frame times, so 0.1 s after five frames of 0.02 s may read a hair
// short of 0.1; a step at 0.1 s still belongs to that frame.
constexpr double kTimeTolerance = 1e-9;

// Script fingers live apart from the devices' finger ids, which are never negative.
int64_t ScriptFinger(int finger) { return -1 - static_cast<int64_t>(finger); }

KeyCode CheckedKey(KeyCode key) {
    if (key == KeyCode::None) throw std::invalid_argument("key: KeyCode::None is no key");
    return key;
}

int64_t CheckedFinger(int finger) {
    // Finger 0 becomes id -1 and finger 1 becomes id -2.
    if (finger < 0) throw std::out_of_range("finger: " + std::to_string(finger) + " is negative");
    return ScriptFinger(finger);
}

Vector2 Lerp(Vector2 a, Vector2 b, float t) { return a + (b - a) * t; }

}  // namespace

ScriptTime ScriptTime::Frame(long long frame) {
    if (frame < 0) throw std::out_of_range("frame: " + std::to_string(frame) + " is negative");
    return ScriptTime(true, static_cast<double>(frame));
}

ScriptTime ScriptTime::Seconds(double seconds) {
    if (!std::isfinite(seconds) || seconds < 0) {
        throw std::out_of_range("seconds: " + std::to_string(seconds) + " is not a time from 0 on");
    }
    return ScriptTime(false, seconds);
}

bool ScriptTime::Reached(long long frame, double seconds) const {
    // Only seconds get the tolerance; frame numbers are whole and compare exactly.
    return Now(frame, seconds) + (inFrames_ ? 0 : kTimeTolerance) >= value_;
}

void ScriptTime::CheckSpan(ScriptTime from, ScriptTime to) {
    if (from.inFrames_ != to.inFrames_) {
        throw std::invalid_argument("to: a span is counted in frames at both ends or in seconds at both ends");
    }
    if (to.value_ < from.value_) throw std::invalid_argument("to: the span ends before it starts");
}

float ScriptTime::Progress(ScriptTime from, ScriptTime to, long long frame, double seconds) {
    const double span = to.value_ - from.value_;
    // Both ends coincide, so there is nothing to divide by; a drag from frame 5 to frame 5 goes
    // straight to its end.
    if (span <= 0) return 1.0f;
    // From frame 10 to frame 14, frame 11 gives 0.25. A frame beyond the end is held at 1, so a
    // glide does not overshoot when time jumps past it.
    return static_cast<float>(std::clamp((from.Now(frame, seconds) - from.value_) / span, 0.0, 1.0));
}

InputScript& InputScript::At(ScriptTime at, Apply apply) {
    // With the same start and end, the step is done in the frame that first applies it.
    steps_.push_back(Step{at, at, std::move(apply)});
    return *this;
}

InputScript& InputScript::Glide(ScriptTime from, ScriptTime to, Apply apply) {
    steps_.push_back(Step{from, to, std::move(apply)});
    return *this;
}

InputScript& InputScript::MovePointer(ScriptTime at, Vector2 position) {
    return At(at, [position](InputState& input, float) { input.MovePointer(position); });
}

InputScript& InputScript::PressPointer(ScriptTime at, Vector2 position, int button) {
    MouseButtonIndex(button);  // a bad button fails here, not when the step plays
    return At(at, [position, button](InputState& input, float) {
        input.MovePointer(position);
        input.PressButton(button);
    });
}

InputScript& InputScript::ReleasePointer(ScriptTime at, int button) {
    MouseButtonIndex(button);  // a bad button fails here, not when the step plays
    return At(at, [button](InputState& input, float) { input.ReleaseButton(button); });
}

InputScript& InputScript::Drag(ScriptTime from, ScriptTime to, Vector2 start, Vector2 end, int button) {
    // Checked before the first step is added, so a refused drag leaves no part of itself in the
    // script.
    ScriptTime::CheckSpan(from, to);
    PressPointer(from, start, button);
    // Sits between press and release in the list: in the last frame the pointer is moved to end
    // before the button goes up.
    Glide(from, to, [start, end](InputState& input, float t) { input.MovePointer(Lerp(start, end, t)); });
    return ReleasePointer(to, button);
}

InputScript& InputScript::PressKey(ScriptTime at, KeyCode key) {
    // Refused here because InputState would ignore KeyCode::None without a word, and the step
    // would do nothing.
    CheckedKey(key);
    return At(at, [key](InputState& input, float) { input.PressKey(key); });
}

InputScript& InputScript::ReleaseKey(ScriptTime at, KeyCode key) {
    CheckedKey(key);
    return At(at, [key](InputState& input, float) { input.ReleaseKey(key); });
}

InputScript& InputScript::TouchDown(ScriptTime at, int finger, Vector2 position) {
    const int64_t id = CheckedFinger(finger);
    return At(at, [id, position](InputState& input, float) { input.TouchDown(id, position); });
}

InputScript& InputScript::TouchMove(ScriptTime at, int finger, Vector2 position) {
    const int64_t id = CheckedFinger(finger);
    return At(at, [id, position](InputState& input, float) { input.TouchMove(id, position); });
}

InputScript& InputScript::TouchUp(ScriptTime at, int finger, Vector2 position) {
    const int64_t id = CheckedFinger(finger);
    return At(at, [id, position](InputState& input, float) { input.TouchUp(id, position); });
}

InputScript& InputScript::TouchCancel(ScriptTime at, int finger) {
    const int64_t id = CheckedFinger(finger);
    return At(at, [id](InputState& input, float) { input.TouchCancel(id); });
}

InputScript& InputScript::TouchDrag(ScriptTime from, ScriptTime to, int finger, Vector2 start, Vector2 end) {
    ScriptTime::CheckSpan(from, to);
    const int64_t id = CheckedFinger(finger);
    // Takes the script's finger number and converts it itself; id is already negative and would be
    // refused.
    TouchDown(from, finger, start);
    Glide(from, to, [id, start, end](InputState& input, float t) { input.TouchMove(id, Lerp(start, end, t)); });
    return TouchUp(to, finger, end);
}

void InputScript::Advance(InputState& input, long long frame, double seconds) {
    for (Step& step : steps_) {
        // A step whose time was jumped over is still due at the next call, so slow frames delay
        // steps but do not drop them.
        if (step.done || !step.from.Reached(frame, seconds)) continue;
        step.apply(input, ScriptTime::Progress(step.from, step.to, frame, seconds));
        // Set after applying, so the frame that reaches the end still gets its move. A glide from
        // frame 10 to 14 is applied five times if no frame is skipped.
        step.done = step.to.Reached(frame, seconds);
    }
}

bool InputScript::finished() const {
    // A script without steps counts as finished.
    return std::all_of(steps_.begin(), steps_.end(), [](const Step& s) { return s.done; });
}

}  // namespace engine
