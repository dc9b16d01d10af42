// The small vector helpers that movement code leans on.

#include <gtest/gtest.h>

#include "engine/core/math.h"

namespace {

using engine::Vector2;
using engine::Vector3;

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
    const Vector2 clamped = engine::ClampMagnitude({30, 40}, 10);
    EXPECT_NEAR(clamped.x, 6, 1e-5f);
    EXPECT_NEAR(clamped.y, 8, 1e-5f);
    EXPECT_EQ(engine::ClampMagnitude({3, 4}, 0), Vector2(0, 0));
}

}  // namespace
