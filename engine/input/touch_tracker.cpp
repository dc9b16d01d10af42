/*
 * Keeps one record per finger from its down report until the frame after its end was listed, and
 * builds each frame's touch list from those records. Reports only change the records; BeginFrame
 * derives the phases by comparing them with what earlier frames listed. Several moves between two
 * frames therefore merge into one touch.
 */
#include "engine/input/touch_tracker.h"

#include <algorithm>

namespace engine {

// Skips fingers already lifted or canceled but not yet dropped, so a device id used again at once
// gets a record of its own in Down. The pointer holds only until fingers_ changes.
TouchTracker::Finger* TouchTracker::LiveFinger(int64_t deviceFinger) {
    for (Finger& finger : fingers_) {
        if (finger.deviceFinger == deviceFinger && finger.end == End::None) return &finger;
    }
    return nullptr;
}

int TouchTracker::FreeFingerId() const {
    // A finger whose end has been listed leaves at the next frame, so its id is free again.
    for (int id = 0;; ++id) {
        // With ids 0 and 2 taken the result is 1. The loop ends because n fingers can block at
        // most n ids.
        const bool taken = std::any_of(fingers_.begin(), fingers_.end(),
                                       [id](const Finger& f) { return f.fingerId == id && !f.endListed; });
        if (!taken) return id;
    }
}

void TouchTracker::Down(int64_t deviceFinger, Vector2 position) {
    if (Finger* finger = LiveFinger(deviceFinger)) {
        finger->position = position;
        return;
    }
    fingers_.push_back(Finger{deviceFinger, FreeFingerId(), position, position});
}

void TouchTracker::Move(int64_t deviceFinger, Vector2 position) {
    if (Finger* finger = LiveFinger(deviceFinger)) finger->position = position;
}

void TouchTracker::Up(int64_t deviceFinger, Vector2 position) {
    if (Finger* finger = LiveFinger(deviceFinger)) {
        finger->position = position;
        finger->end = End::Lifted;
    }
}

void TouchTracker::Cancel(int64_t deviceFinger) {
    if (Finger* finger = LiveFinger(deviceFinger)) finger->end = End::Canceled;
}

void TouchTracker::BeginFrame() {
    std::erase_if(fingers_, [](const Finger& f) { return f.endListed; });
    frame_.clear();
    for (Finger& finger : fingers_) {
        Touch touch;
        touch.fingerId = finger.fingerId;
        touch.position = finger.position;
        touch.deltaPosition = finger.position - finger.reported;
        // Began is tested before the end. A finger put down at x = 10 and lifted at 14 between two
        // frames is listed as Began at 14, then as Ended in the next frame, both with a zero
        // delta.
        if (!finger.beganListed) {
            finger.beganListed = true;
            touch.phase = TouchPhase::Began;
            touch.deltaPosition = {0, 0};
        } else if (finger.end != End::None) {
            finger.endListed = true;
            touch.phase = finger.end == End::Lifted ? TouchPhase::Ended : TouchPhase::Canceled;
        } else {
            touch.phase = finger.position == finger.reported ? TouchPhase::Stationary
                                                             : TouchPhase::Moved;
        }
        finger.reported = finger.position;
        frame_.push_back(touch);
    }
}

}  // namespace engine
