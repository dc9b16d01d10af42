/*
 * Turns mouse, touch and analog steering into one stream of press, hold and release frames. Read
 * calls Begin while no device owns the gesture and Continue afterwards; source_ carries the owner
 * from frame to frame. A release clears source_, so the next press is looked for on the following
 * Read at the earliest.
 */
#include "vehicle/drag_gesture.h"

#include "engine/input/input.h"

namespace game {
namespace {

using engine::Input;

constexpr int kPrimaryButton = 0;

// The touch with this finger, or null once it is gone.
const engine::Touch* FindTouch(int fingerId) {
    // Searched by finger id because a touch's index can change when other fingers come or go.
    for (int i = 0; i < Input::touchCount(); ++i) {
        const engine::Touch& touch = Input::Current().GetTouch(i);
        if (touch.fingerId == fingerId) return &touch;
    }
    return nullptr;
}

bool Lifted(const engine::Touch& touch) {
    return touch.phase == engine::TouchPhase::Ended || touch.phase == engine::TouchPhase::Canceled;
}

}  // namespace

DragGesture::Frame DragGesture::Read(const AnalogSteer& analog, float reach) {
    if (source_ == Source::None) return Begin(analog);
    return Continue(analog, reach);
}

// The order of the tests is the priority when several devices start in one frame: mouse, then
// first touch, then analog.
DragGesture::Frame DragGesture::Begin(const AnalogSteer& analog) {
    Frame frame;
    if (Input::GetMouseButtonDown(kPrimaryButton)) {
        source_ = Source::Mouse;
        frame.position = Input::mousePosition();
        // A click between two frames gives its press and its release in one frame.
        frame.released = !Input::GetMouseButton(kPrimaryButton);
    } else if (Input::touchCount() > 0 && Input::GetTouch(0).phase == engine::TouchPhase::Began) {
        const engine::Touch& touch = Input::Current().GetTouch(0);
        source_ = Source::Touch;
        fingerId_ = touch.fingerId;
        frame.position = touch.position;
    } else if (analog.held) {
        // Pressed at the steer's rest, so the drag is the steer's own value from the next
        // frame on.
        source_ = Source::Analog;
    } else {
        return frame;
    }
    frame.pressed = true;
    frame.held = !frame.released;
    // A press that already ended must not leave an owner behind, or the next Read would report a
    // second release.
    if (frame.released) source_ = Source::None;
    return frame;
}

DragGesture::Frame DragGesture::Continue(const AnalogSteer& analog, float reach) {
    Frame frame;
    switch (source_) {
        case Source::Mouse:
            frame.position = Input::mousePosition();
            frame.released = !Input::GetMouseButton(kPrimaryButton);
            break;
        case Source::Touch:
            if (const engine::Touch* touch = FindTouch(fingerId_)) {
                frame.position = touch->position;
                frame.released = Lifted(*touch);
            } else {
                // A finger no longer listed counts as lifted, so the gesture ends even if its
                // final phase was never seen.
                frame.released = true;
            }
            break;
        case Source::Analog:
            // Scales the steer to pixels: value -0.5 with a reach of 200 puts the pointer at (0,
            // -100).
            frame.position = {0, analog.value * reach};
            frame.released = !analog.held;
            break;
        case Source::None:
            break;
    }
    frame.held = !frame.released;
    if (frame.released) source_ = Source::None;
    return frame;
}

}  // namespace game
