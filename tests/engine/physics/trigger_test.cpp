#include "physics_fixture.h"

namespace {

using engine::GameObject;
using engine::Vector3;
using physicstest::PhysicsTest;

// Moves its object by a fixed offset every physics step, as game code moves vehicles.
class Mover : public engine::Component {
public:
    explicit Mover(Vector3 step = {0.1f, 0, 0}) : step_(step) {}
    std::vector<float> xs;  // the x of every step, before the physics of that step

protected:
    void FixedUpdate() override {
        transform().Translate(step_);
        xs.push_back(transform().position().x);
    }

private:
    Vector3 step_;
};

TEST_F(PhysicsTest, BodyPassingThroughTriggerGetsOneEnterAStayPerStepAndOneExit) {
    GameObject* gate = Box("Gate", {0, 0, 0}, {2, 2, 2}, true);
    GameObject* ball = Ball("Ball", {-3.05f, 0, 0});
    Body(ball, true);
    auto* mover = ball->AddComponent<Mover>();
    auto* gateLog = Listen(gate, "gate");
    auto* ballLog = Listen(ball, "ball");

    Steps(60);  // x runs -2.95 .. 2.95, never on the boundary

    // Shapes overlap exactly while |x| < 1.5 (box half size 1 + radius 0.5).
    int inside = 0;
    for (float x : mover->xs) inside += std::abs(x) < 1.5f ? 1 : 0;
    ASSERT_GT(inside, 10);
    for (auto* side : {gateLog, ballLog}) {
        EXPECT_EQ(side->Count("Enter"), 1);
        EXPECT_EQ(side->Count("Stay"), inside - 1);
        EXPECT_EQ(side->Count("Exit"), 1);
    }
    EXPECT_EQ(log.front(), "gate.Enter:Ball");
    EXPECT_EQ(log[1], "ball.Enter:Gate");
}

TEST_F(PhysicsTest, TriggerBoxSlidingOverASolidBoxIsInsideExactlyWhileTheyOverlap) {
    // A vehicle's hull sliding over a track box, each case on a track of its own: 0.1 deep
    // into its top, resting exactly on it, and clear of it by 0.05.
    struct Case {
        float lift;
        bool overlaps;
    };
    const Case cases[] = {{0.4f, true}, {0.5f, true}, {0.55f, false}};
    std::vector<std::pair<physicstest::MessageLog*, Mover*>> hulls;
    for (size_t i = 0; i < std::size(cases); ++i) {
        const float z = 20.0f * static_cast<float>(i);
        Box("Ground", {0, 0, z}, {4, 1, 4});
        GameObject* hull = Box("Hull", {-3.05f, cases[i].lift + 0.5f, z}, {1, 1, 1}, true);
        Body(hull, true);
        hulls.emplace_back(Listen(hull, "hull" + std::to_string(i)), hull->AddComponent<Mover>());
    }
    Steps(60);  // x runs -2.95 .. 2.95, never on the boundary
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].lift);
        const auto [hullLog, mover] = hulls[i];
        int inside = 0;
        for (float x : mover->xs) inside += std::abs(x) < 2.5f ? 1 : 0;
        ASSERT_GT(inside, 10);
        EXPECT_EQ(hullLog->Count("Enter"), cases[i].overlaps ? 1 : 0);
        EXPECT_EQ(hullLog->Count("Stay"), cases[i].overlaps ? inside - 1 : 0);
        EXPECT_EQ(hullLog->Count("Exit"), cases[i].overlaps ? 1 : 0);
    }
}

TEST_F(PhysicsTest, OverlappingBoundsWithoutTouchingShapesRaiseNothing) {
    // The ball passes the gate's edge diagonally: the boxes around the two shapes
    // overlap, the shapes themselves stay 0.07 apart.
    GameObject* gate = Box("Gate", {0, 0, 0}, {2, 2, 2}, true);
    GameObject* ball = Ball("Ball", {-3, 1.4f, 1.4f});
    Body(ball, true);
    ball->AddComponent<Mover>();
    Listen(gate, "gate");
    Steps(60);
    EXPECT_TRUE(log.empty()) << log.front();
}

TEST_F(PhysicsTest, TriggersBetweenStaticCollidersStaySilent) {
    Box("Gate", {0, 0, 0}, {2, 2, 2}, true);
    GameObject* wall = Box("Wall", {0.5f, 0, 0});
    Listen(wall, "wall");
    Steps(5);
    EXPECT_TRUE(log.empty());
}

TEST_F(PhysicsTest, LeavingTheWorldInsideATriggerRaisesExit) {
    struct Case {
        const char* how;
        void (*leave)(GameObject& ball);
        int staysAfter;      // a destroyed object still takes part in the step of its last frame
        bool ballHearsExit;  // the ball's own object is still active only when just its collider is off
    };
    const Case cases[] = {
        {"destroyed", [](GameObject& ball) { GameObject::Destroy(&ball); }, 1, false},
        {"deactivated", [](GameObject& ball) { ball.SetActive(false); }, 0, false},
        {"collider disabled", [](GameObject& ball) { ball.GetComponent<engine::Collider>()->SetEnabled(false); }, 0,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        log.clear();
        GameObject* gate = Box("Gate", {0, 0, 0}, {4, 4, 4}, true);
        engine::Ref<GameObject> ball = Ball("Ball", {0, 0, 0});
        Body(ball.Get(), true);
        auto* gateLog = Listen(gate, "gate");
        auto* ballLog = Listen(ball.Get(), "ball");
        Steps(3);
        ASSERT_EQ(gateLog->Count("Enter"), 1);
        c.leave(*ball);
        Steps(3);
        EXPECT_EQ(gateLog->Count("Exit"), 1);
        EXPECT_EQ(gateLog->Count("Stay"), 2 + c.staysAfter);
        if (c.ballHearsExit) {
            EXPECT_EQ(ballLog->Count("Exit"), 1);
        }
        GameObject::Destroy(gate);
        GameObject::Destroy(ball);
        Steps(1);
        EXPECT_EQ(engine::PhysicsWorld::Current().colliderCount(), 0u);
        EXPECT_EQ(engine::PhysicsWorld::Current().bodyCount(), 0u);
    }
}

TEST_F(PhysicsTest, MessagesReachTheObjectHoldingTheBodyOfAChildCollider) {
    GameObject* gate = Box("Gate", {0, 0, 0}, {2, 2, 2}, true);
    GameObject* car = GameObject::Create("Car");
    car->transform().SetPosition({0, 0, 0});
    Body(car, true);
    GameObject* model = GameObject::Create("Model", &car->transform());
    model->AddComponent<engine::SphereCollider>();
    auto* carLog = Listen(car, "car");
    auto* modelLog = Listen(model, "model");
    Listen(gate, "gate");
    Steps(1);
    EXPECT_EQ(carLog->Count("Enter"), 1);
    EXPECT_EQ(modelLog->Count("Enter"), 1);
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.front(), "gate.Enter:Model");
}

TEST_F(PhysicsTest, IgnoringATouchingTriggerPairRaisesExitAndStopsMessages) {
    GameObject* gate = Box("Gate", {0, 0, 0}, {4, 4, 4}, true);
    GameObject* ball = Ball("Ball", {0, 0, 0});
    Body(ball, true);
    auto* gateLog = Listen(gate, "gate");
    Steps(2);
    ASSERT_EQ(gateLog->Count("Enter"), 1);
    engine::Physics::IgnoreCollision(*gate->GetComponent<engine::Collider>(), *ball->GetComponent<engine::Collider>());
    EXPECT_TRUE(engine::PhysicsWorld::Current().GetIgnoreCollision(*ball->GetComponent<engine::Collider>(),
                                                                   *gate->GetComponent<engine::Collider>()));
    Steps(5);
    EXPECT_EQ(gateLog->Count("Exit"), 1);
    EXPECT_EQ(gateLog->Count("Stay"), 1);
    engine::Physics::IgnoreCollision(*gate->GetComponent<engine::Collider>(), *ball->GetComponent<engine::Collider>(),
                                     false);
    Steps(1);
    EXPECT_EQ(gateLog->Count("Enter"), 2);
}

TEST_F(PhysicsTest, IgnoreCollisionNeedsEnabledColliders) {
    GameObject* a = Box("A", {0, 0, 0});
    GameObject* b = Box("B", {3, 0, 0});
    b->SetActive(false);
    EXPECT_THROW(engine::Physics::IgnoreCollision(*a->GetComponent<engine::Collider>(),
                                                  *b->GetComponent<engine::Collider>()),
                 std::invalid_argument);
}

}  // namespace

namespace {

TEST_F(PhysicsTest, ABodyAsleepInATriggerStaysInsideUntilItMovesOut) {
    Box("Ground", {0, -0.5f, 0}, {20, 1, 20});
    GameObject* zone = Box("Zone", {0, 1, 0}, {4, 2, 4}, true);
    GameObject* crate = Box("Crate", {0, 0.5f, 0});
    engine::Rigidbody* body = Body(crate);
    auto* zoneLog = Listen(zone, "zone");
    Steps(200);  // four seconds: long enough for the crate to fall asleep
    ASSERT_TRUE(body->IsSleeping());
    EXPECT_EQ(zoneLog->Count("Enter"), 1);
    EXPECT_EQ(zoneLog->Count("Stay"), 199);
    EXPECT_EQ(zoneLog->Count("Exit"), 0);
    crate->transform().SetPosition({8, 0.5f, 0});
    Steps(1);
    EXPECT_EQ(zoneLog->Count("Exit"), 1);
}

}  // namespace

namespace {

std::vector<std::string>* g_heard = nullptr;

// Listeners that override some of the messages, in the ways a class may override.
class HearsEnters : public engine::Component {
public:
    void OnTriggerEnter(engine::Collider&) override { g_heard->push_back("HearsEnters.Enter"); }
};
class InheritsEnters final : public HearsEnters {};
class HearsExitsPrivately final : public engine::Component {
private:
    void OnTriggerExit(engine::Collider&) override { g_heard->push_back("HearsExitsPrivately.Exit"); }
};
class HearsStays final : public engine::Component {
public:
    void OnTriggerStay(engine::Collider&) override { g_heard->push_back("HearsStays.Stay"); }
};

TEST_F(PhysicsTest, EveryComponentThatOverridesAMessageHearsIt) {
    std::vector<std::string> heard;
    g_heard = &heard;
    Box("Gate", {0, 0, 0}, {2, 2, 2}, true);
    GameObject* ball = Ball("Ball", {-2.05f, 0, 0});
    Body(ball, true);
    ball->AddComponent<Mover>(Vector3{1, 0, 0});
    ball->AddComponent<HearsEnters>();
    ball->AddComponent<InheritsEnters>();
    ball->AddComponent<HearsExitsPrivately>();
    // Made without MakeComponent, so the engine cannot tell what it overrides.
    ball->AddComponent(std::make_unique<HearsStays>());
    Steps(5);  // x runs -1.05 .. 2.95: inside for three steps
    g_heard = nullptr;
    EXPECT_EQ(heard, (std::vector<std::string>{"HearsEnters.Enter", "HearsEnters.Enter", "HearsStays.Stay",
                                               "HearsStays.Stay", "HearsExitsPrivately.Exit"}));
}

}  // namespace

namespace {

TEST_F(PhysicsTest, ATriggerCarriedByAFallingBodyMeetsTheGroundItLandsOn) {
    // Bullet moves the body; the trigger only follows through its transform, so its bounds
    // must follow too, or the ground is never paired with it.
    Box("Ground", {0, -0.5f, 0}, {20, 1, 20});
    GameObject* crate = Box("Crate", {0, 3, 0});
    Body(crate);
    GameObject* sensor = GameObject::Create("Sensor", &crate->transform());
    auto* box = sensor->AddComponent<engine::BoxCollider>();
    box->SetSize({1.2f, 1.2f, 1.2f});
    box->SetIsTrigger(true);
    ASSERT_EQ(box->attachedRigidbody(), crate->GetComponent<engine::Rigidbody>());
    auto* sensorLog = Listen(sensor, "sensor");
    Steps(100);
    EXPECT_EQ(sensorLog->Count("Enter"), 1);
    EXPECT_GT(sensorLog->Count("Stay"), 50);
    EXPECT_EQ(sensorLog->Count("Exit"), 0);
}

}  // namespace
