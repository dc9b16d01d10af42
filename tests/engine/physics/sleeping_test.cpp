// Bodies held still (kinematic) sleep once they stop, as static colliders do, so Bullet
// stops testing them; whatever comes to them must still be met.
#include "physics_fixture.h"

namespace {

using engine::GameObject;
using engine::Rigidbody;
using engine::Vector3;
using physicstest::PhysicsTest;

TEST_F(PhysicsTest, AKinematicBodyLeftStillSleepsWithItsSpeedBackAtZero) {
    GameObject* lift = Box("Lift", {0, 0, 0});
    Rigidbody* body = Body(lift, true);
    Steps(3);
    ASSERT_TRUE(body->IsSleeping());

    lift->transform().Translate({0.1f, 0, 0});
    Steps(1);
    EXPECT_FALSE(body->IsSleeping());
    EXPECT_NEAR(body->velocity().x, 0.1 / physicstest::kStep, 1e-3);
    // A sleeper's speed is not derived again: the still step must have brought it to zero,
    // or the body would push what touches it long after it stopped.
    Steps(1);
    EXPECT_NEAR(body->velocity().x, 0.0f, 1e-6f);
    Steps(1);
    EXPECT_TRUE(body->IsSleeping());
    EXPECT_NEAR(body->velocity().x, 0.0f, 1e-6f);
}

TEST_F(PhysicsTest, ASleepingKinematicBodyStillMeetsTheTriggersThatComeToIt) {
    enum class How { TriggerMovedOnThenQueried, TriggerMovedOn, TriggerMadeOn, BodyMovedIn };
    const How cases[] = {How::TriggerMovedOnThenQueried, How::TriggerMovedOn, How::TriggerMadeOn,
                         How::BodyMovedIn};
    struct Lane {
        GameObject* held;
        Rigidbody* body;
        GameObject* gate;
        physicstest::MessageLog* log;
    };
    // Each case in a lane of its own: the gate waits at x 5 while the held box sleeps at 0.
    std::vector<Lane> lanes;
    for (size_t i = 0; i < std::size(cases); ++i) {
        const float z = 20.0f * static_cast<float>(i);
        GameObject* held = Box("Held", {0, 0, z});
        Rigidbody* body = Body(held, true);
        GameObject* gate = cases[i] == How::TriggerMadeOn ? nullptr : Box("Gate", {5, 0, z}, {2, 2, 2}, true);
        lanes.push_back({held, body, gate, Listen(held, "held" + std::to_string(i))});
    }
    Steps(5);
    for (size_t i = 0; i < std::size(cases); ++i) {
        Lane& lane = lanes[i];
        const float z = lane.held->transform().position().z;
        ASSERT_TRUE(lane.body->IsSleeping());
        switch (cases[i]) {
            case How::TriggerMovedOnThenQueried:
                // A query between the move and the step brings the world up to date early.
                lane.gate->transform().SetPosition({0, 0, z});
                engine::Physics::Raycast({0, 50, z}, {0, -1, 0});
                break;
            case How::TriggerMovedOn: lane.gate->transform().SetPosition({0, 0, z}); break;
            case How::TriggerMadeOn: lane.gate = Box("Gate", {0, 0, z}, {2, 2, 2}, true); break;
            case How::BodyMovedIn: lane.held->transform().SetPosition({5, 0, z}); break;
        }
    }
    Steps(10);  // together from the first of these steps, asleep together for most of them
    for (Lane& lane : lanes) {
        lane.gate->transform().SetPosition({10, 0, lane.held->transform().position().z});
    }
    Steps(3);
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(static_cast<int>(cases[i]));
        EXPECT_EQ(lanes[i].log->Count("Enter"), 1);
        EXPECT_EQ(lanes[i].log->Count("Stay"), 9);
        EXPECT_EQ(lanes[i].log->Count("Exit"), 1);
    }
}

}  // namespace
