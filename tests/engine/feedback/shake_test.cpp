// Shakes: the view and objects wobble while a shake runs and end exactly where they were.

#include <gtest/gtest.h>

#include "engine/feedback/camera_shake_feedback.h"
#include "engine/feedback/position_shake_feedback.h"
#include "support/rig_fixture.h"

namespace {

using camerastest::AngleBetween;
using camerastest::ExpectNear;
using engine::Vector3;

class CameraShakeTest : public camerastest::RigTest {
protected:
    void SetUp() override {
        RigTest::SetUp();
        view = MakeVirtualCamera("View", 10, {1, 2, 3});
        view->transform().SetEulerAngles({10, 20, 0});
        shake = engine::GameObject::Create("Effects")->AddComponent<engine::CameraShakeFeedback>();
        shake->duration = 0.5f;
        shake->amplitude = {0.5f, 0.5f, 0.5f};
        shake->rotationAmplitude = {3, 3, 3};
        shake->frequency = 7;
        Frames(1);
    }
    engine::VirtualCamera* view = nullptr;
    engine::CameraShakeFeedback* shake = nullptr;
};

TEST_F(CameraShakeTest, MovesTheViewWhileItRunsAndEndsWhereItStarted) {
    const engine::Quaternion rotation = camera->transform().rotation();
    shake->Play({0, 0, 0});
    float largest = 0;
    for (int frame = 0; frame < 5; ++frame) {
        Frames(1);
        largest = std::max(largest, glm::distance(CameraPosition(), Vector3{1, 2, 3}));
        // The brain's own output never moves.
        ExpectNear(brain->OutputState().position, {1, 2, 3});
    }
    EXPECT_GT(largest, 0.05f);
    EXPECT_LT(largest, 0.5f * std::sqrt(3.0f) + 1e-4f);

    Frames(2);
    EXPECT_FALSE(shake->IsPlaying());
    ExpectNear(CameraPosition(), {1, 2, 3}, 1e-5f);
    EXPECT_LT(AngleBetween(camera->transform().rotation(), rotation), 1e-2f);
}

TEST_F(CameraShakeTest, AShakeBeyondItsRangeLeavesTheViewAlone) {
    shake->range = 10;
    shake->Play({1, 2, 13});  // exactly at the range's edge
    for (int frame = 0; frame < 5; ++frame) {
        Frames(1);
        ExpectNear(CameraPosition(), {1, 2, 3}, 1e-5f);
    }
}

TEST_F(CameraShakeTest, TheShakeFollowsTheViewAsItMoves) {
    shake->duration = 2;
    shake->Play({0, 0, 0}, 0.5f);
    view->transform().SetPosition({100, 0, 0});
    Frames(3);
    EXPECT_LT(glm::distance(CameraPosition(), Vector3{100, 0, 0}), 0.5f);
    shake->Stop();
    Frames(1);
    ExpectNear(CameraPosition(), {100, 0, 0}, 1e-5f);
}

TEST_F(CameraShakeTest, WithNoVirtualCameraTheShakeStillLeavesTheCameraWhereItWas) {
    view->SetEnabled(false);
    Frames(1);
    camera->transform().SetPosition({7, 0, 0});
    shake->Play({0, 0, 0});
    Frames(2);
    EXPECT_GT(glm::distance(CameraPosition(), Vector3{7, 0, 0}), 1e-3f);
    Frames(5);
    ExpectNear(CameraPosition(), {7, 0, 0}, 1e-5f);
}

class PositionShakeTest : public enginetest::EngineTest {
protected:
    void SetUp() override {
        body = engine::GameObject::Create("Body");
        body->transform().SetLocalPosition({2, 0, 0});
        shake = engine::GameObject::Create("Effects")->AddComponent<engine::PositionShakeFeedback>();
        shake->target = body;
        shake->duration = 0.5f;
        shake->amplitude = {1, 1, 1};
        shake->frequency = 3;
    }
    engine::GameObject* body = nullptr;
    engine::PositionShakeFeedback* shake = nullptr;
};

TEST_F(PositionShakeTest, EndsWhereItStartedWithOtherMotionKept) {
    shake->Play({0, 0, 0});
    Frames(2);
    EXPECT_GT(glm::distance(body->transform().localPosition(), Vector3{2, 0, 0}), 1e-3f);
    // Something else moves the body meanwhile; that move stays.
    body->transform().Translate({0, 5, 0});
    Frames(5);
    EXPECT_FALSE(shake->IsPlaying());
    ExpectNear(body->transform().localPosition(), {2, 5, 0}, 1e-5f);
}

TEST_F(PositionShakeTest, StoppingOrSwitchingOffMidwayPutsTheObjectBack) {
    shake->Play({0, 0, 0});
    Frames(2);
    shake->Stop();
    ExpectNear(body->transform().localPosition(), {2, 0, 0}, 1e-5f);

    shake->Play({0, 0, 0});
    Frames(2);
    shake->SetEnabled(false);
    EXPECT_FALSE(shake->IsPlaying());
    ExpectNear(body->transform().localPosition(), {2, 0, 0}, 1e-5f);
}

TEST_F(PositionShakeTest, WithNoTargetItShakesItsOwnObjectAndPlayingAgainRestarts) {
    shake->target = nullptr;
    engine::Transform& own = shake->transform();
    shake->Play({0, 0, 0});
    Frames(4);
    shake->Play({0, 0, 0});
    Frames(3);
    EXPECT_TRUE(shake->IsPlaying());
    Frames(3);
    ExpectNear(own.localPosition(), {0, 0, 0}, 1e-5f);
    ExpectNear(body->transform().localPosition(), {2, 0, 0}, 0);
}

}  // namespace
