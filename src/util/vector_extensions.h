#pragma once
// Rotating vectors by Euler angles in degrees, applied Z first, then X, then Y, the
// order the game's scenes were authored in.

#include <glm/vec3.hpp>

namespace game {

glm::vec3 RotateXYZ(const glm::vec3& v, float ex, float ey, float ez);
glm::vec3 RotateX(const glm::vec3& v, float degrees);
glm::vec3 RotateY(const glm::vec3& v, float degrees);
glm::vec3 RotateZ(const glm::vec3& v, float degrees);

// The same rotations, stored back into v.
void ApplyRotateXYZ(glm::vec3& v, float ex, float ey, float ez);
void ApplyRotateX(glm::vec3& v, float degrees);
void ApplyRotateY(glm::vec3& v, float degrees);
void ApplyRotateZ(glm::vec3& v, float degrees);

}  // namespace game
