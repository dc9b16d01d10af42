#pragma once
// One finger on the screen as a frame sees it.

#include "engine/core/math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    // Small and stable while the finger stays down: the lowest number no other listed
    // finger holds, so the first finger is 0.
    int fingerId = 0;
    Vector2 position{0, 0};       // screen pixels, origin bottom-left
    Vector2 deltaPosition{0, 0};  // moved since the previous frame
    TouchPhase phase = TouchPhase::Began;
};

}  // namespace engine
