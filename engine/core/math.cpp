#include "engine/core/math.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

float Wrap360(float degrees) {
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped < 0) wrapped += 360.0f;
    // Rounding can leave a value a hair below 360 that should read as 0.
    if (wrapped >= 359.9999f) wrapped = 0;
    return wrapped;
}

}  // namespace

Quaternion EulerDegrees(const Vector3& degrees) {
    // A turn about one axis alone (a spinning coin, a heading, a badge's spin): one sine
    // and cosine instead of three.
    if (const int axis = SoleTurnAxis(degrees); axis >= 0) return TurnAboutAxis(axis, degrees[axis]);
    const Vector3 r = glm::radians(degrees);
    const Quaternion qx = glm::angleAxis(r.x, Vector3{1, 0, 0});
    const Quaternion qy = glm::angleAxis(r.y, Vector3{0, 1, 0});
    const Quaternion qz = glm::angleAxis(r.z, Vector3{0, 0, 1});
    return qy * qx * qz;
}

Vector3 ToEulerDegrees(const Quaternion& rotation) {
    const Quaternion q = glm::normalize(rotation);
    // Rotation matrix of q = Ry * Rx * Rz; read the angles back off its elements.
    const float sin_x = glm::clamp(2.0f * (q.w * q.x - q.y * q.z), -1.0f, 1.0f);
    float x = std::asin(sin_x);
    float y = 0;
    float z = 0;
    if (std::abs(sin_x) < 0.99999f) {
        y = std::atan2(2.0f * (q.x * q.z + q.w * q.y), 1.0f - 2.0f * (q.x * q.x + q.y * q.y));
        z = std::atan2(2.0f * (q.x * q.y + q.w * q.z), 1.0f - 2.0f * (q.x * q.x + q.z * q.z));
    } else {
        // Gimbal lock: pitch is +-90 degrees and only the sum of yaw and roll is known.
        y = std::atan2(-2.0f * (q.x * q.z - q.w * q.y), 1.0f - 2.0f * (q.y * q.y + q.z * q.z));
    }
    return {Wrap360(glm::degrees(x)), Wrap360(glm::degrees(y)), Wrap360(glm::degrees(z))};
}

Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta) {
    const Vector3 toTarget = target - current;
    const float distance = glm::length(toTarget);
    if (distance <= maxDistanceDelta || distance == 0.0f) return target;
    return current + toTarget / distance * maxDistanceDelta;
}

Vector2 ClampMagnitude(const Vector2& v, float maxLength) {
    const float length = glm::length(v);
    if (length <= maxLength) return v;
    return length > 0.0f ? v / length * std::max(maxLength, 0.0f) : v;
}

}  // namespace engine
