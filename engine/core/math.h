#pragma once
// The math types of the engine and the conversions the game needs between rotations and
// Euler angles. Angles the game reads or writes are degrees; rotations are applied Z, then
// X, then Y, so a yaw of the car never tilts its pitch axis.

#include <cmath>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;  // glm's constructor order is (w, x, y, z)
using Matrix4 = glm::mat4;

struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    bool operator==(const Color&) const = default;
};

inline const Quaternion kIdentityRotation{1.0f, 0.0f, 0.0f, 0.0f};

// The rotation made of Euler angles in degrees (Z first, then X, then Y).
Quaternion EulerDegrees(const Vector3& degrees);
inline Quaternion EulerDegrees(float x, float y, float z) { return EulerDegrees(Vector3{x, y, z}); }
// A turn of `degrees` about one axis (0 x, 1 y, 2 z): to the bit what EulerDegrees gives
// for that angle alone, with one sine and cosine. Inline: spinning tweens call it every step.
inline Quaternion TurnAboutAxis(int axis, float degrees) {
    // The general product's zero terms turn a -0 into +0; the + 0.0f does the same.
    const float half = glm::radians(degrees) * 0.5f;
    const float sine = std::sin(half) + 0.0f;
    const float cosine = std::cos(half);
    switch (axis) {
        case 0: return Quaternion(cosine, sine, 0.0f, 0.0f);
        case 1: return Quaternion(cosine, 0.0f, sine, 0.0f);
        default: return Quaternion(cosine, 0.0f, 0.0f, sine);
    }
}
// The one axis Euler angles turn about (0 x, 1 y, 2 z; 1 when all are 0), or -1 when they
// turn about more than one.
inline int SoleTurnAxis(const Vector3& degrees) {
    const int x = degrees.x != 0;
    const int y = degrees.y != 0;
    const int z = degrees.z != 0;
    if (x + y + z > 1) return -1;
    return x ? 0 : z ? 2 : 1;
}
// Euler angles in degrees, each in [0, 360), that EulerDegrees turns back into q.
Vector3 ToEulerDegrees(const Quaternion& q);

// The point reached by going from current towards target by at most maxDistanceDelta;
// target itself when it is that close.
Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta);
// v, shortened to maxLength when it is longer.
Vector2 ClampMagnitude(const Vector2& v, float maxLength);

}  // namespace engine
