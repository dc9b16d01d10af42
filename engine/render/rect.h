#pragma once
// An axis-aligned rectangle: a camera's part of its target, in 0..1 or in pixels.

namespace engine {

struct Rect {
    float x = 0;
    float y = 0;
    float width = 1;
    float height = 1;
    bool operator==(const Rect&) const = default;
};

}  // namespace engine
