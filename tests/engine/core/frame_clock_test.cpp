/*
 * Drives the engine with chosen frame lengths and checks how many fixed steps come out. A counting
 * component and a physics hook watch the same frames, so their step counts must agree. Changing
 * the time scale then shows that fixed steps follow game time, while frames and unscaled time do
 * not.
 */
#include "support/engine_fixture.h"

namespace {

using engine::GameObject;
using engine::Time;
using enginetest::EngineTest;

struct StepCounter : engine::Component {
    int fixed = 0;
    int frames = 0;
    float lastFixedDelta = 0;
    void FixedUpdate() override {
        ++fixed;
        lastFixedDelta = Time::deltaTime();
    }
    void Update() override { ++frames; }
};

TEST_F(EngineTest, PhysicsStepsFollowGameTimeAndASlowFrameCannotSpiral) {
    auto* counter = GameObject::Create()->AddComponent<StepCounter>();
    int physics_hook_calls = 0;
    engine.AddPhysicsStepHook([&](double dt) {
        EXPECT_DOUBLE_EQ(dt, 0.02);
        ++physics_hook_calls;
    });

    Frames(10, 0.1);  // 1 s: 50 steps
    EXPECT_EQ(counter->fixed, 50);
    EXPECT_EQ(physics_hook_calls, 50);
    EXPECT_FLOAT_EQ(counter->lastFixedDelta, 0.02f);

    counter->fixed = 0;
    engine.Frame(10.0);  // a 10-second stall counts as a third of a second
    // 1/3 s holds 0.3333 / 0.02 = 16.7 steps, hence at most 17.
    EXPECT_LE(counter->fixed, 17);
    EXPECT_NEAR(Time::deltaTime(), 1.0 / 3.0, 1e-6);
}

TEST_F(EngineTest, TimeScaleSlowsGameTimeButNotUnscaledTime) {
    auto* counter = GameObject::Create()->AddComponent<StepCounter>();
    Time::SetTimeScale(0.5f);
    Frames(10, 0.1);
    EXPECT_NEAR(Time::time(), 0.5, 1e-5);
    EXPECT_NEAR(Time::unscaledTime(), 1.0, 1e-5);
    EXPECT_NEAR(Time::deltaTime(), 0.05, 1e-6);
    // Half speed: 1 s gives 0.5 s of game time, 0.5 / 0.02 = 25 steps.
    EXPECT_EQ(counter->fixed, 25);

    Time::SetTimeScale(0);
    counter->fixed = 0;
    Frames(5, 0.1);
    EXPECT_EQ(counter->fixed, 0);
    EXPECT_EQ(counter->frames, 15);  // frames go on while the game is frozen
    EXPECT_EQ(Time::frameCount(), 15);
}

}  // namespace
