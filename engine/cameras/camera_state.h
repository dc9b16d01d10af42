#pragma once
// Where a camera is, where it looks and how wide it sees: what a virtual camera computes
// each frame and what the brain hands to the real camera.

#include "engine/core/math.h"

namespace engine {

struct CameraState {
    Vector3 position{0, 0, 0};
    Quaternion rotation = kIdentityRotation;
    float fieldOfView = 60;  // vertical, in degrees
};

// The state a fraction t (0..1) of the way from a to b: positions and fields of view
// interpolated, rotations along the shorter arc.
CameraState BlendStates(const CameraState& a, const CameraState& b, float t);

// Slow at both ends, fastest in the middle; t is clamped to 0..1.
float EaseInOut(float t);

}  // namespace engine
