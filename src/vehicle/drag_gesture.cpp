/*
 * Turns mouse, touch or keyboard input into one sequence of press, hold and release. While no
 * device owns the gesture, Read looks for a new press; otherwise it follows only the owner, so the
 * other devices are ignored until that one lets go. A release gives up ownership in the same
 * frame, which lets the next call start a new gesture.
 */
#include "vehicle/drag_gesture.h"

#include <algorithm>
#include <initializer_list>

#include "engine/core/time.h"
#include "engine/input/input.h"

namespace game {
namespace {

using engine::Input;
using engine::KeyCode;

constexpr int kPrimaryButton = 0;

bool AnyKey(std::initializer_list<KeyCode> keys, bool (*test)(KeyCode)) {
    return std::any_of(keys.begin(), keys.end(), test);
}

bool UpHeld() { return AnyKey({KeyCode::W, KeyCode::UpArrow}, &Input::GetKey); }
bool DownHeld() { return AnyKey({KeyCode::S, KeyCode::DownArrow}, &Input::GetKey); }
bool DragKeyDown() {
    return AnyKey({KeyCode::W, KeyCode::UpArrow, KeyCode::S, KeyCode::DownArrow}, &Input::GetKeyDown);
}

// The touch with this finger, or null once it is gone.
const engine::Touch* FindTouch(int fingerId) {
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

DragGesture::Frame DragGesture::Read(float keySpeed, float keyReach) {
    if (source_ == Source::None) return Begin();
    return Continue(keySpeed, keyReach);
}

DragGesture::Frame DragGesture::Begin() {
    Frame frame;
    // Mouse, touch and keys are tried in this order, so a mouse press wins when several begin in
    // one frame.
    if (Input::GetMouseButtonDown(kPrimaryButton)) {
        source_ = Source::Mouse;
        frame.position = Input::mousePosition();
        // A click between two frames gives its press and its release in one frame.
        frame.released = !Input::GetMouseButton(kPrimaryButton);
    } else if (Input::touchCount() > 0 && Input::GetTouch(0).phase == engine::TouchPhase::Began) {
        const engine::Touch& touch = Input::Current().GetTouch(0);
        source_ = Source::Touch;
        // A touch's index can shift when other fingers lift, so the id is what finds this finger
        // again.
        fingerId_ = touch.fingerId;
        frame.position = touch.position;
    } else if (DragKeyDown()) {
        source_ = Source::Keys;
        keyPointer_ = {0, 0};
        frame.position = keyPointer_;
    } else {
        return frame;
    }
    frame.pressed = true;
    frame.held = !frame.released;
    if (frame.released) source_ = Source::None;
    return frame;
}

DragGesture::Frame DragGesture::Continue(float keySpeed, float keyReach) {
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
                // The touch vanished before a final phase was seen; without this the gesture would
                // stay owned by a finger that is gone. The position stays zero in this frame.
                frame.released = true;
            }
            break;
        case Source::Keys: {
            const bool up = UpHeld();
            const bool down = DownHeld();
            // Up and down held together cancel to 0: the pointer rests but the gesture goes on. At
            // keySpeed 450 and a frame of 0.02 s, up alone adds 9 pixels.
            const float pace = static_cast<float>(up) - static_cast<float>(down);
            // keyReach must not be negative, because std::clamp needs its bounds in order.
            keyPointer_.y = std::clamp(keyPointer_.y + pace * keySpeed * engine::Time::unscaledDeltaTime(),
                                       -keyReach, keyReach);
            frame.position = keyPointer_;
            frame.released = !up && !down;
            break;
        }
        case Source::None:
            break;
    }
    frame.held = !frame.released;
    if (frame.released) source_ = Source::None;
    return frame;
}

}  // namespace game
