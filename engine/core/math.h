#pragma once
// The math types of the engine and the conversions the game needs between rotations and
// Euler angles. Angles the game reads or writes are degrees; rotations are applied Z, then
// X, then Y, so a yaw of the car never tilts its pitch axis.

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
// for that angle alone, with one sine and cosine.
Quaternion TurnAboutAxis(int axis, float degrees);
// The one axis Euler angles turn about (0 x, 1 y, 2 z; 1 when all are 0), or -1 when they
// turn about more than one.
int SoleTurnAxis(const Vector3& degrees);
// Euler angles in degrees, each in [0, 360), that EulerDegrees turns back into q.
Vector3 ToEulerDegrees(const Quaternion& q);

// The point reached by going from current towards target by at most maxDistanceDelta;
// target itself when it is that close.
Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta);
// v, shortened to maxLength when it is longer.
Vector2 ClampMagnitude(const Vector2& v, float maxLength);

}  // namespace engine
