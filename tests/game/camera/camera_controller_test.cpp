// The rig controller on small rigs authored in the test: phase switches and their faults,
// the blend-end report, target hand-over with and without re-enabling, target groups and
// manual camera cycling.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "camera/camera_controller.h"
#include "engine/core/errors.h"
#include "engine/core/time.h"
#include "startup/game_components.h"
#include "support/rig_fixture.h"
#include "support/template_fixture.h"
#include "util/game_exception.h"

namespace {

using game::CameraController;
using game::CameraTypeEnum;

// Drives a CameraController through small rigs given as JSON text and checks which camera is live,
// which errors are thrown and which events arrive in which frame. The fixture instantiates a rig,
// logs its two events with the number of the running frame and steps the engine one frame at a
// time, so an expected log reads like changed@3. A test that passes no JSON of its own gets the
// rig below, whose _cameras and _switchCameras lists name the same two children, Start and Play.
// Whatever the controller puts off to a later frame shows only after a Step.
constexpr const char* kTwoPhaseRig = R"({
  "components": [{"type": "CameraController",
    "_cameras": [["START", "Start", false], ["PLAY", "Play", false]],
    "_switchCameras": [["START", "Start", true], ["PLAY", "Play", true]]}],
  "children": [
    {"name": "Start", "position": [0, 0, 0], "components": [{"type": "VirtualCamera", "blendInTime": 0}]},
    {"name": "Play", "position": [10, 0, 0], "components": [{"type": "VirtualCamera", "blendInTime": 0.45}]}
  ]})";

class CameraControllerTest : public camerastest::RigTest {
protected:
    void SetUp() override {
        RigTest::SetUp();
        game::RegisterAllComponents();
    }

    CameraController* MakeRig(const char* json = kTwoPhaseRig) {
        // The template is kept in a member so that it lives as long as the fixture; a second call
        // replaces it.
        rigTemplate_ = std::make_unique<camerastest::TemplateFromText>(json);
        auto* rig = rigTemplate_->Instantiate()->GetComponent<CameraController>();
        // The handler reads frame_ when the event fires, not when it is subscribed, so each entry
        // carries the frame that raised it.
        rig->OnCameraChanged.Subscribe([this] { events.push_back("changed@" + std::to_string(frame_)); });
        rig->OnCameraBlendEnded.Subscribe([this] { events.push_back("ended@" + std::to_string(frame_)); });
        return rig;
    }
    void Step(int count = 1, double dt = 0.1) {
        for (int i = 0; i < count; ++i) {
            // Counted up before the frame runs, so events raised inside the first frame are logged
            // as @1. An event raised directly by a call between two steps would carry the number
            // of the frame before.
            ++frame_;
            Frames(1, dt);
        }
    }
    static bool Live(const CameraController& rig, size_t index) {
        return rig._cameras[index].camera->gameObject()->activeSelf();
    }

    std::vector<std::string> events;

private:
    std::unique_ptr<camerastest::TemplateFromText> rigTemplate_;
    int frame_ = 0;
};

TEST_F(CameraControllerTest, SwitchingShowsOnlyThatPhasesCamera) {
    CameraController* rig = MakeRig();
    EXPECT_EQ(rig->ActiveCamera(), nullptr);
    rig->SetActive(CameraTypeEnum::PLAY);
    EXPECT_FALSE(Live(*rig, 0));
    EXPECT_TRUE(Live(*rig, 1));
    EXPECT_EQ(rig->ActiveCamera(), &rig->_cameras[1]);
    Step();
    EXPECT_EQ(brain->ActiveVirtualCamera(), rig->_cameras[1].camera.Get());
    EXPECT_EQ(rig->Main(), camera);
}

TEST_F(CameraControllerTest, AMissingPhaseThrowsAndLeavesEveryRigCameraOff) {
    CameraController* rig = MakeRig();
    // START is switched on first, so the checks below prove that the failed switch turned it off,
    // not merely that nothing was ever on.
    rig->SetActive(CameraTypeEnum::START);
    try {
        rig->SetActive(CameraTypeEnum::FINISH);
        FAIL() << "no exception";
    } catch (const game::GameException& error) {
        EXPECT_STREQ(error.what(), "Cant find camera with type FINISH");
    }
    EXPECT_FALSE(Live(*rig, 0));
    EXPECT_FALSE(Live(*rig, 1));
    // The cast picks the overload that takes an item pointer instead of a phase.
    EXPECT_THROW(rig->SetActive(static_cast<const game::CameraItem*>(nullptr)), engine::NullReferenceException);
}

TEST_F(CameraControllerTest, BlendEndIsReportedAfterTheBlendsRealTime) {
    CameraController* rig = MakeRig();
    rig->SetActive(CameraTypeEnum::START);
    Step();  // the first camera is cut to: no blend, the end follows on the next frame
    Step();
    EXPECT_EQ(events, (std::vector<std::string>{"changed@1", "ended@2"}));

    events.clear();
    engine::Time::SetTimeScale(0.25f);  // the wait runs in real time
    rig->SetActive(CameraTypeEnum::PLAY);
    // Two frames have run, so the switch is reported in frame 3. The 0.45 second blend has had 0.4
    // seconds by frame 7 and 0.5 by frame 8, where its end is logged. In scaled time the seven
    // frames would add up to only 0.175 seconds and no end would come.
    Step(7);
    EXPECT_EQ(events, (std::vector<std::string>{"changed@3", "ended@8"}));
}

TEST_F(CameraControllerTest, TargetsArriveOneFrameLaterAndReenableCutsForThatFrame) {
    CameraController* rig = MakeRig();
    rig->SetActive(CameraTypeEnum::START);
    auto* target = engine::GameObject::Create("Player");
    engine::VirtualCamera* start = rig->_cameras[0].camera.Get();

    // With true the live camera goes off at once and still has no target; the next frame sets the
    // target and turns it on again. The Play camera receives the target too, although it is not
    // the active one.
    rig->SetFollowTarget(target, true);
    EXPECT_FALSE(start->enabled());
    EXPECT_FALSE(start->follow);
    Step();
    EXPECT_TRUE(start->enabled());
    EXPECT_EQ(start->follow.Get(), target);
    EXPECT_EQ(rig->_cameras[1].camera->follow.Get(), target);

    // With false the camera stays enabled throughout, and only the target waits for the next
    // frame.
    rig->SetLookTarget(target, false);
    EXPECT_TRUE(start->enabled());
    EXPECT_FALSE(start->lookAt);
    Step();
    EXPECT_EQ(start->lookAt.Get(), target);
}

TEST_F(CameraControllerTest, TargetGroupTakesParametersOrDefaultsAndRefusesTooFew) {
    CameraController* rig = MakeRig();
    auto* a = engine::GameObject::Create("A");
    auto* b = engine::GameObject::Create("B");
    // Without parameters each member gets weight 1 and radius 1.
    engine::TargetGroup* group = rig->GetTargetGroup({a, b}, nullptr);
    ASSERT_EQ(group->members().size(), 2u);
    EXPECT_EQ(group->members()[1].weight, 1.0f);
    EXPECT_EQ(group->members()[1].radius, 1.0f);
    EXPECT_EQ(group->transform().parent(), &rig->transform());

    const std::vector<game::CameraGroupTargetParameters> one{{2, 3}};
    // Two targets with a single parameter entry are refused; the pair {2, 3} is then read as
    // weight 2 and radius 3.
    EXPECT_THROW(rig->GetTargetGroup({a, b}, &one), game::GameException);
    EXPECT_EQ(rig->GetTargetGroup({b}, &one), group);  // the same group, refilled
    ASSERT_EQ(group->members().size(), 1u);
    EXPECT_EQ(group->members()[0].target.Get(), b);
    EXPECT_EQ(group->members()[0].weight, 2.0f);
    EXPECT_EQ(group->members()[0].radius, 3.0f);
}

TEST_F(CameraControllerTest, SwitchCamerasCycleAndRefuseIndicesOutside) {
    CameraController* rig = MakeRig();
    rig->SetSwitchCamera(1);
    // Comparing addresses tells the two lists apart, since _cameras[1] refers to the same Play
    // object.
    EXPECT_EQ(rig->ActiveCamera(), &rig->_switchCameras[1]);
    // Index 1 is the last of two, so the next one wraps round to 0.
    rig->ChangeSwitchCamera();
    EXPECT_EQ(rig->ActiveCamera(), &rig->_switchCameras[0]);
    EXPECT_TRUE(Live(*rig, 0));
    EXPECT_FALSE(Live(*rig, 1));
    EXPECT_THROW(rig->SetSwitchCamera(2), std::out_of_range);
    EXPECT_THROW(rig->SetSwitchCamera(-1), std::out_of_range);
}

TEST_F(CameraControllerTest, AnIncompleteRigFailsBeforeItsFirstFrame) {
    // Making the rig must not throw, as only the Step below is guarded; the null camera is noticed
    // when the first frame runs.
    MakeRig(R"({"components": [{"type": "CameraController", "_cameras": [["START", null, false]]}]})");
    EXPECT_THROW(Step(), engine::NullReferenceException);
}

TEST_F(CameraControllerTest, ARigWithoutAMainCameraFails) {
    // Cleared before the rig is made, so the controller finds no main camera when its first frame
    // runs.
    camera->isMainCamera = false;
    MakeRig();
    try {
        Step();
        FAIL() << "no exception";
    } catch (const engine::NullReferenceException& error) {
        EXPECT_STREQ(error.what(), "MainCamera is null");
    }
}

}  // namespace
