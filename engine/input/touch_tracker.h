#pragma once
// Turns finger reports (down, move, up, cancel, keyed by the device's finger id) into the
// per-frame touch list. Every touch is listed with Began in one frame and with Ended or
// Canceled in a later one, even when the finger was lifted before the frame that reported
// its Began; a touch listed as ended is dropped at the next frame.

#include <cstdint>
#include <vector>

#include "engine/input/touch.h"

namespace engine {

class TouchTracker {
public:
    // A device finger already down moves instead; reports for fingers not down are ignored.
    void Down(int64_t deviceFinger, Vector2 position);
    void Move(int64_t deviceFinger, Vector2 position);
    void Up(int64_t deviceFinger, Vector2 position);
    void Cancel(int64_t deviceFinger);

    void BeginFrame();
    const std::vector<Touch>& touches() const { return frame_; }

private:
    enum class End { None, Lifted, Canceled };
    struct Finger {
        int64_t deviceFinger;
        int fingerId;
        Vector2 position;
        Vector2 reported;  // the position the last frame listed
        End end = End::None;
        bool beganListed = false;
        bool endListed = false;
    };

    Finger* LiveFinger(int64_t deviceFinger);
    int FreeFingerId() const;

    std::vector<Finger> fingers_;  // in the order the fingers went down
    std::vector<Touch> frame_;
};

}  // namespace engine
