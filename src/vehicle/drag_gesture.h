#pragma once
// The player's one gesture, a vertical drag, from whichever device starts it: the mouse's
// primary button, the first finger, or the keyboard. W or the up arrow drags up and S or
// the down arrow drags down, moving a virtual pointer from where the press began at a
// steady pace while held, so a desktop player steers the same way as with the mouse. The
// device that began the gesture owns it until it lets go.

#include "engine/core/math.h"

namespace game {

class DragGesture {
public:
    struct Frame {
        bool pressed = false;   // the gesture began this frame
        bool held = false;      // it is down this frame (the press frame included)
        bool released = false;  // it ended this frame
        engine::Vector2 position{0, 0};  // screen pixels
    };

    // Reads this frame's input; call once a frame. The keys move the virtual pointer by
    // keySpeed pixels a second (real time), at most keyReach pixels from the press.
    Frame Read(float keySpeed, float keyReach);

private:
    enum class Source { None, Mouse, Touch, Keys };

    Frame Begin();
    Frame Continue(float keySpeed, float keyReach);

    Source source_ = Source::None;
    int fingerId_ = 0;
    engine::Vector2 keyPointer_{0, 0};
};

}  // namespace game
