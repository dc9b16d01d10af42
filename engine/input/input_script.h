#pragma once
// Scripted input: a timeline of pointer moves, presses, releases and drags, key presses and
// touches that tests and bots play instead of devices, headless too. Steps are keyed by a
// frame of the script (0 is the first frame it plays in) or by seconds of unscaled time
// since that frame. Each frame the steps that have come due are applied in the order they
// were added, before the frame's input is fixed, so a step at frame n is seen in frame n.

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/math.h"
#include "engine/input/key_code.h"

namespace engine {

class InputState;

class ScriptTime {
public:
    // std::out_of_range for a negative frame, or for seconds that are negative or not finite.
    static ScriptTime Frame(long long frame);
    static ScriptTime Seconds(double seconds);

    bool Reached(long long frame, double seconds) const;
    // std::invalid_argument unless from and to are both frames or both seconds and to
    // does not come before from.
    static void CheckSpan(ScriptTime from, ScriptTime to);
    // How far frame or seconds is from `from` towards `to`, 0..1 (1 when they coincide).
    static float Progress(ScriptTime from, ScriptTime to, long long frame, double seconds);

private:
    ScriptTime(bool inFrames, double value) : inFrames_(inFrames), value_(value) {}
    double Now(long long frame, double seconds) const { return inFrames_ ? static_cast<double>(frame) : seconds; }

    bool inFrames_;
    double value_;
};

class InputScript {
public:
    // Pointer buttons are 0 (primary) to 4, std::out_of_range otherwise.
    InputScript& MovePointer(ScriptTime at, Vector2 position);
    InputScript& PressPointer(ScriptTime at, Vector2 position, int button = 0);
    InputScript& ReleasePointer(ScriptTime at, int button = 0);
    // Presses at start when from comes, moves in a straight line at an even pace, and
    // releases at end when to comes (see ScriptTime::CheckSpan for the errors).
    InputScript& Drag(ScriptTime from, ScriptTime to, Vector2 start, Vector2 end, int button = 0);

    // std::invalid_argument for KeyCode::None.
    InputScript& PressKey(ScriptTime at, KeyCode key);
    InputScript& ReleaseKey(ScriptTime at, KeyCode key);

    // Fingers are numbered by the script from 0 (std::out_of_range below); the frame's
    // touches give them their own fingerId.
    InputScript& TouchDown(ScriptTime at, int finger, Vector2 position);
    InputScript& TouchMove(ScriptTime at, int finger, Vector2 position);
    InputScript& TouchUp(ScriptTime at, int finger, Vector2 position);
    InputScript& TouchCancel(ScriptTime at, int finger);
    InputScript& TouchDrag(ScriptTime from, ScriptTime to, int finger, Vector2 start, Vector2 end);

    // Applies to input every step due at frame `frame` of the script, `seconds` after its
    // first frame.
    void Advance(InputState& input, long long frame, double seconds);
    bool finished() const;

private:
    using Apply = std::function<void(InputState&, float progress)>;
    struct Step {
        ScriptTime from;
        ScriptTime to;
        Apply apply;
        bool done = false;
    };

    InputScript& At(ScriptTime at, Apply apply);
    // Applies with the progress 0..1 every frame from `from` to `to`; the caller has
    // checked the span.
    InputScript& Glide(ScriptTime from, ScriptTime to, Apply apply);

    std::vector<Step> steps_;
};

}  // namespace engine
