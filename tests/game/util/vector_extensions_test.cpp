#include "util/vector_extensions.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "util/color_extensions.h"

namespace {

void ExpectNear(const glm::vec3& actual, const glm::vec3& expected) {
    EXPECT_LT(glm::length(actual - expected), 1e-5f)
        << "(" << actual.x << ", " << actual.y << ", " << actual.z << ")";
}

TEST(VectorExtensions, SingleAxisRotationsTurnCounterClockwiseLookingDownTheAxis) {
    ExpectNear(game::RotateX(glm::vec3(0, 1, 0), 90), glm::vec3(0, 0, 1));
    ExpectNear(game::RotateY(glm::vec3(0, 0, 1), 90), glm::vec3(1, 0, 0));
    ExpectNear(game::RotateZ(glm::vec3(1, 0, 0), 90), glm::vec3(0, 1, 0));
    ExpectNear(game::RotateZ(glm::vec3(2, 0, 0), -30), glm::vec3(1.7320508f, -1, 0));
}

TEST(VectorExtensions, CombinedAnglesApplyZThenXThenY) {
    // Z turns +x to +y, X turns +y to +z, Y turns +z back to +x; X first would end at +y.
    ExpectNear(game::RotateXYZ(glm::vec3(1, 0, 0), 90, 90, 90), glm::vec3(1, 0, 0));
    // Z turns +y to -x, X leaves it, Y turns -x to +z; X first would end at +x.
    ExpectNear(game::RotateXYZ(glm::vec3(0, 1, 0), 90, 90, 90), glm::vec3(0, 0, 1));
}

TEST(VectorExtensions, ApplyFormsStoreTheResult) {
    glm::vec3 v(1, 0, 0);
    game::ApplyRotateZ(v, 90);
    ExpectNear(v, glm::vec3(0, 1, 0));
    game::ApplyRotateX(v, 90);
    ExpectNear(v, glm::vec3(0, 0, 1));
    game::ApplyRotateY(v, 90);
    ExpectNear(v, glm::vec3(1, 0, 0));
    game::ApplyRotateXYZ(v, 0, 0, 180);
    ExpectNear(v, glm::vec3(-1, 0, 0));
}

TEST(ColorExtensions, SetAReplacesOnlyTheAlpha) {
    const glm::vec4 color = game::SetA(glm::vec4(0.1f, 0.2f, 0.3f, 1.0f), 0.25f);
    EXPECT_EQ(color, glm::vec4(0.1f, 0.2f, 0.3f, 0.25f));
}

}  // namespace
