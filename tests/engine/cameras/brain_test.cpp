// The brain: which virtual camera it shows, how it blends to a new one, and when it
// reports a camera change.

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/time.h"
#include "support/rig_fixture.h"

namespace {

using camerastest::ExpectNear;
using engine::Vector3;

class BrainTest : public camerastest::RigTest {};

struct PriorityCase {
    const char* name;
    // Position in this list is also the order of enabling, which decides ties: with {10, 10} the
    // camera at index 1 is shown.
    std::vector<int> priorities;  // in the order the cameras are made (and enabled)
    // Index into priorities, and so into the cameras made from them.
    size_t shown;
};

class BrainPriorityTest : public camerastest::RigTest, public ::testing::WithParamInterface<PriorityCase> {};

TEST_P(BrainPriorityTest, ShowsTheHighestPriorityAndOnATieTheCameraEnabledLast) {
    std::vector<engine::VirtualCamera*> cameras;
    for (size_t i = 0; i < GetParam().priorities.size(); ++i) {
        // The cameras stand 10 apart on x, so the position of the real camera alone tells which
        // one is shown.
        cameras.push_back(MakeVirtualCamera("VC" + std::to_string(i), GetParam().priorities[i],
                                            Vector3{static_cast<float>(i) * 10, 0, 0}));
    }
    // The choice is made as frames run, so nothing is active until one has passed.
    Frames(1);
    EXPECT_EQ(brain->ActiveVirtualCamera(), cameras[GetParam().shown]);
    // The first camera after none is cut to.
    EXPECT_FALSE(brain->IsBlending());
    ExpectNear(CameraPosition(), cameras[GetParam().shown]->transform().position());
}

INSTANTIATE_TEST_SUITE_P(Priorities, BrainPriorityTest,
                         ::testing::Values(PriorityCase{"Highest in the middle", {10, 20, 5}, 1},
                                           PriorityCase{"Highest first", {30, 10, 29}, 0},
                                           PriorityCase{"Tie", {10, 10}, 1},
                                           PriorityCase{"Negative", {-5, -1, -3}, 1}),
                         [](const auto& test) {
                             // Test names may not contain spaces, so "Highest first" becomes
                             // "Highestfirst".
                             std::string name = test.param.name;
                             std::erase(name, ' ');
                             return name;
                         });

TEST_F(BrainTest, BlendsWithEaseInOutAndEndsAfterItsTimeWithOneEvent) {
    brain->defaultBlendTime = 1.0f;
    auto* start = MakeVirtualCamera("Start", 10, {0, 0, 0}, 40);
    Frames(1);
    ASSERT_EQ(activations.size(), 1u);
    // With no camera before it there is nothing to blend from, so the event reports 0 although the
    // default blend time is 1.
    EXPECT_EQ(activations[0].blendDuration, 0.0f);

    auto* play = MakeVirtualCamera("Play", 20, {10, 0, 0}, 80);
    Frames(1);
    ASSERT_EQ(activations.size(), 2u);
    EXPECT_EQ(activations[1].incoming, play);
    EXPECT_EQ(activations[1].outgoing, start);
    EXPECT_FLOAT_EQ(activations[1].blendDuration, 1.0f);
    EXPECT_TRUE(brain->IsBlending());
    // The frame that starts the blend still shows the outgoing view; time counts from the next
    // frame. That is why the steps below add up from zero.
    ExpectNear(CameraPosition(), {0, 0, 0});

    // A quarter of the way in time is less than a quarter of the way in space; halfway is
    // halfway, field of view included.
    Frames(2, 0.125);
    EXPECT_GT(CameraPosition().x, 0.0f);
    EXPECT_LT(CameraPosition().x, 2.5f);
    Frames(2, 0.125);
    EXPECT_NEAR(CameraPosition().x, 5.0f, 1e-3f);
    // Halfway between the two lenses: (40 + 80) / 2 = 60.
    EXPECT_NEAR(camera->fieldOfView, 60.0f, 1e-3f);

    // 0.5 + 3 x 0.125 = 0.875 s, still short of the full second. The two frames after that pass it
    // at 1.125 s.
    Frames(3, 0.125);
    EXPECT_TRUE(brain->IsBlending());
    EXPECT_FLOAT_EQ(brain->ActiveBlendDuration(), 1.0f);
    Frames(2, 0.125);
    EXPECT_FALSE(brain->IsBlending());
    EXPECT_EQ(brain->ActiveBlendDuration(), 0.0f);
    ExpectNear(CameraPosition(), {10, 0, 0});
    EXPECT_FLOAT_EQ(camera->fieldOfView, 80.0f);

    Frames(10);
    // Neither the end of the blend nor the frames after it raise an event; there is one per change
    // of camera.
    EXPECT_EQ(activations.size(), 2u);
}

TEST_F(BrainTest, ACameraSetsItsOwnBlendTimeAndZeroCuts) {
    // Far from both times set below, so a camera that fell back on the default would show in the
    // event.
    brain->defaultBlendTime = 5.0f;
    MakeVirtualCamera("Start", 10, {0, 0, 0});
    Frames(1);
    auto* quick = MakeVirtualCamera("Quick", 20, {4, 0, 0});
    // Set before the next frame runs, because the brain takes the time from the incoming camera
    // when it switches to it.
    quick->blendInTime = 0.5f;
    Frames(1);
    EXPECT_FLOAT_EQ(activations.back().blendDuration, 0.5f);
    Frames(6);
    EXPECT_FALSE(brain->IsBlending());

    auto* cut = MakeVirtualCamera("Cut", 30, {8, 0, 0});
    // Zero counts as a time of its own and means a cut; it does not fall back on the default of 5.
    cut->blendInTime = 0;
    Frames(1);
    EXPECT_EQ(activations.back().incoming, cut);
    EXPECT_EQ(activations.back().blendDuration, 0.0f);
    ExpectNear(CameraPosition(), {8, 0, 0});
}

// The ways a live camera can stop being a candidate: its component is switched off, its object is
// deactivated, or the object is destroyed.
enum class HandOver { DisableComponent, DeactivateObject, DestroyObject };

class BrainHandOverTest : public camerastest::RigTest, public ::testing::WithParamInterface<HandOver> {};

TEST_P(BrainHandOverTest, ACameraThatGoesAwayHandsOverWithABlendFromWhereItWas) {
    brain->defaultBlendTime = 1.0f;
    auto* low = MakeVirtualCamera("Low", 10, {10, 0, 0});
    auto* high = MakeVirtualCamera("High", 20, {0, 0, 0});
    // Both cameras exist before the first frame, so High is shown at once and Low has raised no
    // event yet.
    Frames(1);
    ASSERT_EQ(brain->ActiveVirtualCamera(), high);

    switch (GetParam()) {
        case HandOver::DisableComponent: high->SetEnabled(false); break;
        case HandOver::DeactivateObject: high->gameObject()->SetActive(false); break;
        case HandOver::DestroyObject: engine::GameObject::Destroy(high->gameObject()); break;
    }
    Frames(1);
    // A destroyed camera is still live until the end of the frame it was destroyed in.
    if (GetParam() == HandOver::DestroyObject) Frames(1);
    EXPECT_EQ(brain->ActiveVirtualCamera(), low);
    EXPECT_TRUE(brain->IsBlending());
    // The blend starts from the last view High gave. In the destroy case that camera no longer
    // exists, so its view cannot be read from it at this point.
    ExpectNear(CameraPosition(), {0, 0, 0});
    Frames(11);
    ExpectNear(CameraPosition(), {10, 0, 0});
    // One event for High and one for Low. The extra frame in the destroy case adds none.
    EXPECT_EQ(activations.size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(Ways, BrainHandOverTest,
                         ::testing::Values(HandOver::DisableComponent, HandOver::DeactivateObject,
                                           HandOver::DestroyObject));

TEST_F(BrainTest, SwitchingMidBlendStartsFromWhereTheViewIsWithoutAJump) {
    brain->defaultBlendTime = 1.0f;
    auto* a = MakeVirtualCamera("A", 10, {0, 0, 0});
    Frames(1);
    auto* b = MakeVirtualCamera("B", 20, {10, 0, 0});
    Frames(5);  // halfway to B
    const Vector3 before = CameraPosition();
    // The wide tolerance is enough, as the view only has to be clearly between the two cameras for
    // the next step to mean something.
    ASSERT_NEAR(before.x, 4.0f, 1.5f);

    // 0 is below A's 10, so A wins again without having changed itself.
    b->priority = 0;  // back to A mid-blend
    Frames(1);
    EXPECT_EQ(brain->ActiveVirtualCamera(), a);
    // The new blend starts from the mixed view. Starting from B would jump to x = 10, and starting
    // from A would jump to x = 0.
    ExpectNear(CameraPosition(), before);
    Frames(11);
    ExpectNear(CameraPosition(), {0, 0, 0});
}

TEST_F(BrainTest, AfterAFrameWithNoLiveCameraTheNextOneIsCutTo) {
    brain->defaultBlendTime = 1.0f;
    auto* a = MakeVirtualCamera("A", 10, {0, 0, 0});
    Frames(1);
    a->SetEnabled(false);
    Frames(1);
    EXPECT_EQ(brain->ActiveVirtualCamera(), nullptr);
    // With nothing to show, the real camera stays where it was left.
    ExpectNear(CameraPosition(), {0, 0, 0});

    // Moved while it is off, so that a cut, which lands on x = 5 at once, differs from a blend out
    // of the old view at 0.
    a->transform().SetPosition({5, 0, 0});
    a->SetEnabled(true);
    Frames(1);
    // A's first showing and its return. Losing the last camera raised no event, and the return
    // names no outgoing camera.
    ASSERT_EQ(activations.size(), 2u);
    EXPECT_EQ(activations[1].incoming, a);
    EXPECT_EQ(activations[1].outgoing, nullptr);
    EXPECT_EQ(activations[1].blendDuration, 0.0f);
    ExpectNear(CameraPosition(), {5, 0, 0});
}

TEST_F(BrainTest, BlendsInRealTimeWhenToldToIgnoreTheTimeScale) {
    brain->defaultBlendTime = 1.0f;
    brain->ignoreTimeScale = true;
    MakeVirtualCamera("A", 10, {0, 0, 0});
    Frames(1);
    MakeVirtualCamera("B", 20, {10, 0, 0});
    // Scaled time now stands still, so the blend to B can finish only if it runs on real time. A
    // is already shown, which makes the change to B a blend and not a cut.
    engine::Time::SetTimeScale(0);
    Frames(12);
    EXPECT_FALSE(brain->IsBlending());
    ExpectNear(CameraPosition(), {10, 0, 0});
}

TEST_F(BrainTest, ACopiedBrainKeepsItsSettingsButNotTheSubscribers) {
    brain->defaultBlendTime = 0.75f;
    brain->ignoreTimeScale = true;
    auto* copy = engine::GameObject::Instantiate(*brain);
    EXPECT_FLOAT_EQ(copy->defaultBlendTime, 0.75f);
    EXPECT_TRUE(copy->ignoreTimeScale);
    // Copied handlers would report the copy's changes to those who had subscribed to the original.
    EXPECT_EQ(copy->OnCameraActivated.Count(), 0u);
}

}  // namespace
