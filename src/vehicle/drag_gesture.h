#pragma once
// The player's one gesture, a vertical drag, from whichever device starts it: the mouse's
// primary button, the first finger, or an analog steer (the keyboard's DragKeys; a
// gamepad stick would be another). An analog steer drags a virtual pointer pressed at the
// origin to (0, its value times the longest drag), so every analog device steers the
// same way as a pointer. The device that began the gesture owns it until it lets go.

#include "engine/core/math.h"
#include "vehicle/analog_steer.h"

namespace game {

class DragGesture {
public:
    struct Frame {
        bool pressed = false;   // the gesture began this frame
        bool held = false;      // it is down this frame (the press frame included)
        bool released = false;  // it ended this frame
        engine::Vector2 position{0, 0};  // screen pixels
    };

    // Reads this frame's pointer input and the frame's analog steer; call once a frame.
    // reach is the longest drag in pixels, what an analog value of 1 drags.
    Frame Read(const AnalogSteer& analog, float reach);

private:
    enum class Source { None, Mouse, Touch, Analog };

    Frame Begin(const AnalogSteer& analog);
    Frame Continue(const AnalogSteer& analog, float reach);

    Source source_ = Source::None;
    int fingerId_ = 0;
};

}  // namespace game
