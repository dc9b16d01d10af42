/*
 * Mixes two camera states and shapes blend fractions with a cubic whose slope is zero at both
 * ends.
 */
#include "engine/cameras/camera_state.h"

#include <algorithm>

namespace engine {

CameraState BlendStates(const CameraState& a, const CameraState& b, float t) {
    return {glm::mix(a.position, b.position, t), glm::slerp(a.rotation, b.rotation, t),
            glm::mix(a.fieldOfView, b.fieldOfView, t)};
}

float EaseInOut(float t) {
    const float x = std::clamp(t, 0.0f, 1.0f);
    // 0.25 gives 0.15625, 0.5 stays 0.5 and 0.75 gives 0.84375.
    return x * x * (3.0f - 2.0f * x);
}

}  // namespace engine
