// The small vector helpers that movement code leans on.

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>

#include "engine/core/math.h"

namespace {

using engine::Vector2;
using engine::Vector3;

// A step that reaches or passes the target gives the target itself. In the last case the distance
// is 5 and the step 2.5, so the result is halfway: (0, 2, 1.5).
TEST(MathTest, MoveTowardsStopsAtTheTargetAndNeverOvershoots) {
    struct Case {
        Vector3 from, to;
        float step;
        Vector3 expected;
    };
    for (const Case& c : {Case{{0, 0, 0}, {10, 0, 0}, 3, {3, 0, 0}},
                          Case{{0, 0, 0}, {0, 4, 3}, 10, {0, 4, 3}},    // close enough: the target
                          Case{{1, 1, 1}, {1, 1, 1}, 2, {1, 1, 1}},     // already there
                          Case{{0, 0, 0}, {0, 4, 3}, 2.5f, {0, 2, 1.5f}}}) {
        const Vector3 reached = engine::MoveTowards(c.from, c.to, c.step);
        EXPECT_NEAR(glm::distance(reached, c.expected), 0, 1e-5f);
    }
}

TEST(MathTest, ClampMagnitudeShortensOnlyLongVectors) {
    EXPECT_EQ(engine::ClampMagnitude({3, 4}, 10), Vector2(3, 4));
    // The length is 50 and the limit 10, so both parts shrink to a fifth: (6, 8).
    const Vector2 clamped = engine::ClampMagnitude({30, 40}, 10);
    EXPECT_NEAR(clamped.x, 6, 1e-5f);
    EXPECT_NEAR(clamped.y, 8, 1e-5f);
    // A limit of zero gives the zero vector.
    EXPECT_EQ(engine::ClampMagnitude({3, 4}, 0), Vector2(0, 0));
}

}  // namespace

// Turns about one axis alone take a shorter way; they must give the very bits of the
// general product, or a race with spinning coins and headings would run differently.
TEST(MathTest, EulerDegreesAboutOneAxisAloneMatchesTheFullProductBitForBit) {
    // The reference product: a vector is turned about Z first, then X, then Y. Changing the order
    // of the factors changes the rounding and, for mixed angles, the rotation itself.
    const auto fullProduct = [](const engine::Vector3& degrees) {
        const engine::Vector3 r = glm::radians(degrees);
        return glm::angleAxis(r.y, engine::Vector3{0, 1, 0}) * glm::angleAxis(r.x, engine::Vector3{1, 0, 0}) *
               glm::angleAxis(r.z, engine::Vector3{0, 0, 1});
    };
    for (const float angle : {0.0f, -0.0f, 1e-30f, 0.37f, 90.0f, 179.99f, 180.0f, -180.0f, -33.3f, 359.0f, 1080.5f,
                              -7200.25f}) {
        for (int axis = 0; axis < 3; ++axis) {
            engine::Vector3 alone{0, 0, 0};
            alone[axis] = angle;
            // -0 compares equal to 0, so the other two axes still count as unturned, yet its sign
            // can pass through the multiplications into the result. Both spellings must therefore
            // match.
            engine::Vector3 signedZeros{-0.0f, -0.0f, -0.0f};
            signedZeros[axis] = angle;
            for (const engine::Vector3 degrees : {alone, signedZeros}) {
                const engine::Quaternion fast = engine::EulerDegrees(degrees);
                const engine::Quaternion full = fullProduct(degrees);
                const engine::Quaternion turn = engine::TurnAboutAxis(axis, angle);
                for (int i = 0; i < 4; ++i) {
                    // Compared as raw bits because a float comparison would accept 0 for -0.
                    EXPECT_EQ(std::bit_cast<uint32_t>(fast[i]), std::bit_cast<uint32_t>(full[i]))
                        << "angle " << angle << " about axis " << axis << ", component " << i;
                    EXPECT_EQ(std::bit_cast<uint32_t>(turn[i]), std::bit_cast<uint32_t>(full[i]))
                        << "angle " << angle << " about axis " << axis << ", component " << i;
                }
            }
        }
    }
    // No turn at all reports axis 1 (Y), a lone Z turn reports 2, and turns about two axes report
    // -1, meaning there is no single axis.
    EXPECT_EQ(engine::SoleTurnAxis({0, 0, 0}), 1);
    EXPECT_EQ(engine::SoleTurnAxis({0, 0, -5}), 2);
    EXPECT_EQ(engine::SoleTurnAxis({3, 0, 1}), -1);
}
