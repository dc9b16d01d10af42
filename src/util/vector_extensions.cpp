/*
 * Builds one quaternion per axis from degrees and joins them into a single rotation; the one-axis
 * helpers pass zero for the other two angles, and the Apply forms overwrite their argument.
 */
#include "util/vector_extensions.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/trigonometric.hpp>

namespace game {

glm::vec3 RotateXYZ(const glm::vec3& v, float ex, float ey, float ez) {
    const glm::quat x = glm::angleAxis(glm::radians(ex), glm::vec3(1.0f, 0.0f, 0.0f));
    const glm::quat y = glm::angleAxis(glm::radians(ey), glm::vec3(0.0f, 1.0f, 0.0f));
    const glm::quat z = glm::angleAxis(glm::radians(ez), glm::vec3(0.0f, 0.0f, 1.0f));
    // The rightmost factor acts first: with ex and ez at 90 and ey at 0, (1, 0, 0) becomes (0, 1,
    // 0), then (0, 0, 1).
    return y * x * z * v;
}

glm::vec3 RotateX(const glm::vec3& v, float degrees) { return RotateXYZ(v, degrees, 0.0f, 0.0f); }
glm::vec3 RotateY(const glm::vec3& v, float degrees) { return RotateXYZ(v, 0.0f, degrees, 0.0f); }
glm::vec3 RotateZ(const glm::vec3& v, float degrees) { return RotateXYZ(v, 0.0f, 0.0f, degrees); }

void ApplyRotateXYZ(glm::vec3& v, float ex, float ey, float ez) { v = RotateXYZ(v, ex, ey, ez); }
void ApplyRotateX(glm::vec3& v, float degrees) { v = RotateX(v, degrees); }
void ApplyRotateY(glm::vec3& v, float degrees) { v = RotateY(v, degrees); }
void ApplyRotateZ(glm::vec3& v, float degrees) { v = RotateZ(v, degrees); }

}  // namespace game
