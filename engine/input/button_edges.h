#pragma once
// Pressed, held and released for a set of buttons (mouse buttons, keys). Devices report
// changes at any time; BeginFrame turns what happened since the previous frame into the
// frame's edges, so a press and a release between two frames still give both edges.

#include <bitset>
#include <cstddef>

namespace engine {

template <size_t N>
class ButtonEdges {
public:
    // A press of a button already down (a key repeat) is no new press.
    void Press(size_t button) {
        if (held_[button]) return;
        held_[button] = true;
        pressed_[button] = true;
    }
    void Release(size_t button) {
        if (!held_[button]) return;
        held_[button] = false;
        released_[button] = true;
    }

    void BeginFrame() {
        down_ = pressed_;
        up_ = released_;
        frameHeld_ = held_;
        pressed_.reset();
        released_.reset();
    }

    bool Down(size_t button) const { return down_[button]; }
    bool Held(size_t button) const { return frameHeld_[button]; }
    bool Up(size_t button) const { return up_[button]; }
    bool AnyHeld() const { return frameHeld_.any(); }
    bool AnyDown() const { return down_.any(); }

private:
    std::bitset<N> held_, pressed_, released_;  // the devices' state since the last frame
    std::bitset<N> down_, frameHeld_, up_;      // what this frame sees
};

}  // namespace engine
