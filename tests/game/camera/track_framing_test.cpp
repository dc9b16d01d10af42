// The play camera's framing: the ground below a flying target comes into view, the view
// eases over a pit edge instead of jerking, and it frames nothing without a target.

#include <gtest/gtest.h>

#include "camera/track_framing.h"
#include "engine/physics/collider.h"
#include "support/rig_fixture.h"

namespace {

using camerastest::ExpectNear;
using engine::Vector3;

// Checks how TrackFraming shifts a virtual camera according to the target's height above the
// ground. The fixture gives the camera fixed offsets and round framing values, and each test lays
// boxes as ground, moves the target and runs short frames. ExpectedShift works out the resting
// shift independently, so a test can compare both where the view ends up and how fast it gets
// there. The component's result is read through Shift() and through the camera's framingShift.
constexpr int kGroundLayer = 10;
// At the fixture's shiftSpeed of 10 an eased shift can move at most 0.2 units in one frame.
constexpr float kStep = 0.02f;

class TrackFramingTest : public camerastest::RigTest {
protected:
    void SetUp() override {
        RigTest::SetUp();
        view = MakeVirtualCamera("Play", 10, {0, 0, 0});
        view->followOffset = {-10, 6, -10};
        view->lookAtOffset = {8, 0, 0};
        framing = view->gameObject()->AddComponent<game::TrackFraming>();
        framing->groundMask = engine::LayerMask(1u << kGroundLayer);
        framing->groundShare = 0.5f;
        framing->backOffPerHeight = 0.25f;
        framing->shiftSpeed = 10;
        target = engine::GameObject::Create("Vehicle");
        view->follow = target;
        view->lookAt = target;
    }

    // Solid ground with its top at y = top, from x = from to x = to.
    void Ground(float from, float to, float top) {
        auto* box = engine::GameObject::Create("Ground");
        box->SetLayer(kGroundLayer);
        // The box is 2 high, so its centre lies 1 below the wanted surface: top = -8 puts the
        // centre at -9.
        box->transform().SetPosition({(from + to) / 2, top - 1, 0});
        box->AddComponent<engine::BoxCollider>()->SetSize({to - from, 2, 10});
    }

    // Where the framing heads for a target height above the ground.
    Vector3 ExpectedShift(float height) const {
        // The unit vector from the look-at point back to the camera, so adding it moves the view
        // away from the target.
        const Vector3 sight = glm::normalize(view->followOffset - view->lookAtOffset);
        // At height 10 this is 5 down plus 2.5 back along the line of sight.
        return Vector3{0, -0.5f * height, 0} + sight * (0.25f * height);
    }

    engine::VirtualCamera* view = nullptr;
    game::TrackFraming* framing = nullptr;
    engine::GameObject* target = nullptr;
};

TEST_F(TrackFramingTest, TheViewComesDownAndBackInProportionToTheHeightAboveTheGround) {
    Ground(-100, 100, 0);
    for (const float height : {0.4f, 5.0f, 20.0f}) {
        target->transform().SetPosition({0, height, 0});
        // Four seconds, enough to ease up to 40 units, so the shift has settled before it is
        // compared.
        Frames(200, kStep);
        ExpectNear(framing->Shift(), ExpectedShift(height), 1e-3f);
        ExpectNear(CameraPosition(), target->transform().position() + view->followOffset + framing->Shift(), 1e-3f);
    }
}

TEST_F(TrackFramingTest, APitEdgePassingBelowEasesTheViewOverAtItsSpeed) {
    Ground(-100, 0, 0);
    Ground(0, 100, -8);  // a pit floor eight below the road
    target->transform().SetPosition({-1, 2, 0});
    Frames(5, kStep);
    ExpectNear(framing->Shift(), ExpectedShift(2));
    // Two units further on, the height jumps from 2 to 10 because the floor is now at -8.
    target->transform().SetPosition({1, 2, 0});
    Vector3 last = framing->Shift();
    int frames = 0;
    // The two resting shifts lie about 3.9 units apart, roughly 20 frames at 0.2 each; the limit
    // of 200 only stops a view that never arrives.
    for (; frames < 200 && glm::distance(last, ExpectedShift(10)) > 1e-4f; ++frames) {
        Frames(1, kStep);
        EXPECT_LE(glm::distance(framing->Shift(), last), framing->shiftSpeed * kStep + 1e-4f);
        last = framing->Shift();
    }
    // A view that jumped would be there after a single frame.
    EXPECT_GT(frames, 10);
    ExpectNear(last, ExpectedShift(10), 1e-4f);
}

TEST_F(TrackFramingTest, WithoutGroundInReachTheFramingStaysAndANewTargetIsCutTo) {
    Ground(-100, 0, 0);
    target->transform().SetPosition({-5, 4, 0});
    Frames(50, kStep);
    const Vector3 settled = framing->Shift();
    // The ground ends at x = 0, so a ray down from here meets nothing and the last shift is kept.
    target->transform().SetPosition({50, 4, 0});  // nothing below
    Frames(5, kStep);
    ExpectNear(framing->Shift(), settled);

    auto* other = engine::GameObject::Create("Next vehicle");
    other->transform().SetPosition({-50, 12, 0});
    view->follow = other;
    // One frame is enough only because a new target is cut to; easing would cover 0.2 of the
    // almost 4 units between the shifts for heights 4 and 12.
    Frames(1, kStep);
    ExpectNear(framing->Shift(), ExpectedShift(12));
}

TEST_F(TrackFramingTest, SwitchedOffOrWithoutATargetItFramesNothing) {
    Ground(-100, 100, 0);
    target->transform().SetPosition({0, 10, 0});
    Frames(50, kStep);
    // Makes sure there is a shift to lose, otherwise the zeros below would prove nothing.
    ASSERT_NE(view->framingShift, Vector3(0, 0, 0));
    framing->SetEnabled(false);
    // No frame runs in between, so switching off has to clear the shift at once.
    EXPECT_EQ(view->framingShift, Vector3(0, 0, 0));
    // Enabled again so that the next zero comes from the missing target alone.
    framing->SetEnabled(true);
    view->follow = nullptr;
    Frames(1, kStep);
    EXPECT_EQ(view->framingShift, Vector3(0, 0, 0));
}

}  // namespace
