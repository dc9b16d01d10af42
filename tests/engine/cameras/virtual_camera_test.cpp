// A virtual camera on its own: following and looking at targets, with and without damping.

#include <gtest/gtest.h>

#include <cmath>

#include "support/rig_fixture.h"

namespace {

using camerastest::AngleBetween;
using camerastest::ExpectNear;
using engine::Vector3;

// Puts a view behind and above a target at the origin, following without damping. Tests that need
// damping or a point to look at set it themselves.
class VirtualCameraTest : public camerastest::RigTest {
protected:
    void SetUp() override {
        // The base set-up comes first, as the objects below are made on top of what it prepares.
        RigTest::SetUp();
        target = engine::GameObject::Create("Player");
        view = MakeVirtualCamera("View", 10, {0, 0, 0});
        view->follow = target;
        view->followOffset = {0, 3, -6};
    }

    // Runs frames until seconds have passed, then returns how far from its goal the view is.
    float RemainingAfter(float seconds, int frames) {
        // Cuts the same stretch of time into equal frames, so that runs at different frame rates
        // can be compared. The distance is taken from the view's own state, not from the real
        // camera.
        Frames(frames, seconds / static_cast<float>(frames));
        return glm::distance(view->State().position, target->transform().position() + view->followOffset);
    }

    engine::GameObject* target = nullptr;
    engine::VirtualCamera* view = nullptr;
};

TEST_F(VirtualCameraTest, WithoutDampingItStandsAtTheTargetPlusTheOffsetEveryFrame) {
    Frames(1);
    ExpectNear(CameraPosition(), {0, 3, -6});
    target->transform().SetPosition({40, 0, 2});
    Frames(1);
    ExpectNear(view->transform().position(), {40, 3, -4});
    ExpectNear(CameraPosition(), {40, 3, -4});
}

TEST_F(VirtualCameraTest, DampingConvergesIndependentlyOfTheFrameRate) {
    view->followDamping = {0.5f, 0.5f, 0.5f};
    Frames(1);  // the first update stands on the goal
    target->transform().SetPosition({10, 0, 0});
    // After one damping time 1% of the way is left, however the time is cut into frames.
    EXPECT_NEAR(RemainingAfter(0.5f, 5), 0.1f, 1e-3f);

    // Again 10 further on, now with frames of 0.01 s instead of 0.1 s. The same 1%, about 0.1, has
    // to be left.
    target->transform().SetPosition({20, 0, 0});
    EXPECT_NEAR(RemainingAfter(0.5f, 50), 0.1f, 1e-3f);

    target->transform().SetPosition({30, 0, 0});
    // Part of the way early on, all of it in the end.
    const float early = RemainingAfter(0.1f, 1);
    EXPECT_GT(early, 1.0f);
    EXPECT_LT(early, 10.0f);
    EXPECT_LT(RemainingAfter(3, 30), 1e-4f);
}

TEST_F(VirtualCameraTest, DampingIsPerAxis) {
    view->followDamping = {0, 1, 0};
    Frames(1);
    target->transform().SetPosition({10, 10, 0});
    Frames(1);
    // Zero damping on x arrives within the frame, while y, on its way from 3 to 13, has to be less
    // than halfway.
    EXPECT_NEAR(view->State().position.x, 10.0f, 1e-5f);
    EXPECT_LT(view->State().position.y, 3 + 10 * 0.5f);
}

TEST_F(VirtualCameraTest, SwitchingItOffAndOnCutsToTheTargetInsteadOfDamping) {
    view->followDamping = {2, 2, 2};
    Frames(1);
    target->transform().SetPosition({50, 0, 0});
    Frames(1);
    // Makes sure the view is still well short of 50, or arriving there later would prove nothing
    // about the cut.
    ASSERT_LT(view->State().position.x, 45.0f);
    // Switching off drops the damped state, so the first update after switching on stands on the
    // goal, like the very first one.
    view->SetEnabled(false);
    Frames(1);
    view->SetEnabled(true);
    Frames(1);
    ExpectNear(view->State().position, {50, 3, -6});
}

TEST_F(VirtualCameraTest, LooksAtItsTargetPlusOffset) {
    view->lookAt = target;
    view->lookAtOffset = {0, 1, 0};
    target->transform().SetPosition({5, 0, 20});
    Frames(1);
    // The offset raises the point looked at to {5, 1, 20}, while the camera stands at {5, 3, 14}.
    // The direction is therefore {0, -2, 6} before normalising.
    const Vector3 toPoint = glm::normalize(Vector3{5, 1, 20} - CameraPosition());
    ExpectNear(camera->transform().forward(), toPoint);
    // It stays upright: its right axis is level.
    EXPECT_NEAR(camera->transform().right().y, 0.0f, 1e-5f);
}

TEST_F(VirtualCameraTest, TurnDampingEasesTheTurn) {
    view->lookAt = target;
    view->lookAtDamping = 1;
    view->followOffset = {0, 0, -10};
    Frames(1);
    const engine::Quaternion before = view->State().rotation;
    // Without a target to follow, the view stays at {0, 0, -10}, so moving the target asks for a
    // turn alone: from straight ahead to {10, 0, 10}, which is 45 degrees.
    view->follow = nullptr;
    target->transform().SetPosition({10, 0, 0});
    Frames(1);
    const float turned = AngleBetween(before, view->State().rotation);
    EXPECT_GT(turned, 1.0f);
    // Less than half of the 45 degrees in the first frame; the 30 frames below finish the turn.
    EXPECT_LT(turned, 45.0f * 0.5f);
    Frames(30);
    ExpectNear(view->transform().forward(), glm::normalize(Vector3{10, 0, 10}), 1e-3f);
}

TEST_F(VirtualCameraTest, LookingStraightDownStaysAValidRotation) {
    view->lookAt = target;
    // Directly above the target, the view direction is parallel to the up axis. Their cross
    // product is zero, and normalising it would put NaN in the rotation.
    view->followOffset = {0, 10, 0};
    Frames(1);
    const engine::Quaternion q = view->State().rotation;
    EXPECT_TRUE(std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w));
    ExpectNear(view->transform().forward(), {0, -1, 0});
    // Standing on the target itself keeps the last rotation rather than breaking it.
    view->followOffset = {0, 0, 0};
    Frames(1);
    ExpectNear(view->transform().forward(), {0, -1, 0});
}

TEST_F(VirtualCameraTest, AFramingShiftMovesBothGoalsAndIsDampedLikeThem) {
    view->lookAt = target;
    view->lookAtOffset = {5, 0, 0};
    Frames(1);
    const Vector3 shift{0, -4, -2};
    view->framingShift = shift;
    Frames(1);
    ExpectNear(CameraPosition(), Vector3{0, 3, -6} + shift);
    // The shift moves the camera and the point it looks at alike, so the direction stays {5, -3,
    // 6}, as it was without the shift.
    ExpectNear(camera->transform().forward(), glm::normalize(Vector3{5, 0, 0} - Vector3{0, 3, -6}));

    view->followDamping = {1, 1, 1};
    // With damping now on, taking the shift away moves the goal from y = -1 back to 3, and the
    // view has to ease there.
    view->framingShift = {0, 0, 0};
    Frames(1);
    EXPECT_LT(CameraPosition().y, 3 - 0.5f);  // eased back, not cut
    Frames(20);
    ExpectNear(CameraPosition(), {0, 3, -6}, 1e-3f);
}

TEST_F(VirtualCameraTest, ALensReachesTheRealCamera) {
    view->fieldOfView = 35;
    Frames(1);
    EXPECT_FLOAT_EQ(camera->fieldOfView, 35.0f);
}

TEST_F(VirtualCameraTest, AGoneTargetLeavesTheCameraWhereItWas) {
    target->transform().SetPosition({4, 0, 0});
    Frames(1);
    engine::GameObject::Destroy(target);
    // The target goes at the end of the first frame, so the second is the one that runs without
    // it. The reference then tests false, and the view keeps its last place.
    Frames(2);
    EXPECT_FALSE(view->follow);
    ExpectNear(CameraPosition(), {4, 3, -6});
}

TEST_F(VirtualCameraTest, ACopyFollowsTheCopyOfATargetInsideItsHierarchy) {
    auto* rig = engine::GameObject::Create("Rig");
    view->transform().SetParent(&rig->transform());
    // View and target both sit under the rig, so a copy of the rig holds a copy of each. A
    // reference inside the copied hierarchy has to move to the copied Player; left alone, the copy
    // would follow the original.
    target->transform().SetParent(&rig->transform());
    auto* copy = engine::GameObject::Instantiate(*rig);
    auto* copiedView = copy->GetComponentInChildren<engine::VirtualCamera>();
    ASSERT_NE(copiedView, nullptr);
    EXPECT_EQ(copiedView->follow.Get(), copy->transform().Find("Player")->gameObject());
}

}  // namespace
