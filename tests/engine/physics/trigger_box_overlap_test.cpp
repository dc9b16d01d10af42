// The overlap test that trigger pairs of boxes use instead of Bullet's box-box detector
// must answer exactly as that detector would: a trigger counts while some contact point is
// at zero distance or closer. Compared here on boxes placed at random, most of them within
// a hair of touching, where a difference would show.

#include <BulletCollision/CollisionDispatch/btBoxBoxDetector.h>
#include <gtest/gtest.h>

#include <random>

#include "engine/physics/internal/trigger_box_overlap.h"

namespace {

// Whether Bullet's detector leaves a point that a trigger counts.
struct ClosestPoint final : btDiscreteCollisionDetectorInterface::Result {
    bool touching = false;
    void setShapeIdentifiersA(int, int) override {}
    void setShapeIdentifiersB(int, int) override {}
    void addContactPoint(const btVector3&, const btVector3&, btScalar depth) override {
        touching = touching || depth <= 0;
    }
};

bool BulletTouches(const btBoxShape& boxA, const btTransform& poseA, const btBoxShape& boxB, const btTransform& poseB) {
    btBoxBoxDetector detector(&boxA, &boxB);
    btDiscreteCollisionDetectorInterface::ClosestPointInput input;
    input.m_transformA = poseA;
    input.m_transformB = poseB;
    ClosestPoint result;
    detector.getClosestPoints(input, result, nullptr);
    return result.touching;
}

TEST(TriggerBoxOverlapTest, AnswersAsBulletsBoxBoxDetectorForBoxesNearlyTouching) {
    std::mt19937 random(14);
    std::uniform_real_distribution<float> unit(-1, 1);
    std::uniform_real_distribution<float> size(0.05f, 3);
    int touching = 0;
    int apart = 0;
    for (int round = 0; round < 4000; ++round) {
        const btBoxShape boxA(btVector3(size(random), size(random), size(random)));
        const btBoxShape boxB(btVector3(size(random), size(random), size(random)));
        // The half extents as Bullet's detector reads them (with the margin).
        const btVector3 halfA = boxA.getHalfExtentsWithMargin();
        const btVector3 halfB = boxB.getHalfExtentsWithMargin();
        btTransform poseA(btQuaternion::getIdentity(), btVector3(unit(random), unit(random), unit(random)) * 5);
        btQuaternion turn = btQuaternion::getIdentity();
        // Some upright (as the track's boxes and the hulls on them), some turned every way.
        if (round % 3 != 0) turn = btQuaternion(btVector3(unit(random), unit(random), unit(random)), unit(random) * 3);
        if (round % 3 == 2) poseA.setRotation(btQuaternion(btVector3(0, 1, 0), unit(random) * 3));
        // B set off along a random direction to where the bounds touch, then nudged by
        // up to a few thousandths either way (or, one time in four, by nothing).
        const btVector3 direction = btVector3(unit(random), unit(random), unit(random)).normalized();
        const float reach = halfA.length() + halfB.length();
        float lo = 0;
        float hi = reach;
        btTransform poseB(turn, poseA.getOrigin());
        for (int step = 0; step < 40; ++step) {  // where along the direction they just part
            const float mid = (lo + hi) * 0.5f;
            poseB.setOrigin(poseA.getOrigin() + direction * mid);
            (BulletTouches(boxA, poseA, boxB, poseB) ? lo : hi) = mid;
        }
        const float nudge = round % 4 == 0 ? 0.0f : unit(random) * 0.003f;
        poseB.setOrigin(poseA.getOrigin() + direction * (lo + nudge));

        btScalar depth = -1;
        const bool expected = BulletTouches(boxA, poseA, boxB, poseB);
        ASSERT_EQ(engine::BoxesOverlap(halfA, poseA, halfB, poseB, depth), expected) << "round " << round;
        if (expected) {
            EXPECT_GE(depth, 0) << "round " << round;
            ++touching;
        } else {
            ++apart;
        }
    }
    // Both answers came up often enough for the comparison to mean something.
    EXPECT_GT(touching, 1000);
    EXPECT_GT(apart, 1000);
}

}  // namespace
