#pragma once
// A half-line in world space: what ray casts follow and where a screen point looks into
// the scene.

#include "engine/core/math.h"

namespace engine {

struct Ray {
    Ray() = default;
    // The direction is normalised (a zero direction stays zero).
    Ray(const Vector3& origin_, const Vector3& direction_) : origin(origin_) {
        const float length = glm::length(direction_);
        direction = length > 0 ? direction_ / length : Vector3(0);
    }
    Vector3 origin{0, 0, 0};
    Vector3 direction{0, 0, 1};
    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace engine
