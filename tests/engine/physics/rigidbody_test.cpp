#include "physics_fixture.h"
#include "support/vector_near.h"

namespace {

using engine::ForceMode;
using engine::GameObject;
using engine::Rigidbody;
using engine::Vector3;
using physicstest::PhysicsTest;

using tweentest::Near;

// Close enough for positions, speeds and angles read back from the simulation.
constexpr float kSettled = 1e-3f;

TEST_F(PhysicsTest, BoxFallsAndComesToRestOnTheGround) {
    GameObject* ground = Box("Ground", {0, -0.5f, 0}, {20, 1, 20});
    GameObject* crate = Box("Crate", {0, 3, 0});
    Rigidbody* body = Body(crate);
    auto* crateLog = Listen(crate, "crate");
    auto* groundLog = Listen(ground, "ground");

    Steps(10);
    EXPECT_LT(crate->transform().position().y, 3.0f);
    EXPECT_LT(body->velocity().y, -1.0f);
    Steps(140);

    EXPECT_NEAR(crate->transform().position().y, 0.5f, 0.02f);
    EXPECT_NEAR(glm::length(body->velocity()), 0.0f, 0.05f);
    EXPECT_EQ(crateLog->Count("Collision"), 1);
    EXPECT_EQ(groundLog->Count("Collision"), 1);
    const engine::Collision& hit = crateLog->collisions.front();
    EXPECT_EQ(hit.gameObject(), ground);
    EXPECT_EQ(hit.rigidbody, nullptr);
    // The crate hit the ground falling: the ground approached it from below.
    EXPECT_GT(hit.relativeVelocity.y, 3.0f);
    ASSERT_GT(hit.contactCount(), 0);
    EXPECT_NEAR(hit.GetContact(0).point.y, 0.0f, 0.1f);  // a fast fall sinks in a little on contact
    EXPECT_TRUE(Near(hit.GetContact(0).normal, {0, 1, 0}, 1e-2f));
    EXPECT_EQ(hit.GetContact(0).thisCollider, crate->GetComponent<engine::Collider>());
    EXPECT_TRUE(Near(groundLog->collisions.front().GetContact(0).normal, {0, -1, 0}, 1e-2f));
    EXPECT_THROW(hit.GetContact(hit.contactCount()), std::out_of_range);
}

TEST_F(PhysicsTest, KinematicAndGravityFreeBodiesStayWhereTheyAre) {
    Rigidbody* kinematic = Body(Box("Kinematic", {0, 5, 0}), true);
    Rigidbody* floating = Body(Box("Floating", {5, 5, 0}), false, false);
    Steps(20);
    EXPECT_TRUE(Near(kinematic->transform().position(), {0, 5, 0}, kSettled));
    EXPECT_TRUE(Near(floating->transform().position(), {5, 5, 0}, kSettled));
    kinematic->AddForce({0, 100, 0}, ForceMode::VelocityChange);
    floating->SetUseGravity(true);
    Steps(5);
    EXPECT_TRUE(Near(kinematic->transform().position(), {0, 5, 0}, kSettled));
    EXPECT_LT(floating->transform().position().y, 5.0f);
}

TEST_F(PhysicsTest, ForceModesChangeVelocityByMassAndStep) {
    struct Case {
        ForceMode mode;
        float expectedSpeed;  // a push of 10 on a body of mass 2 over one step of 0.02 s
    };
    const Case cases[] = {
        {ForceMode::Force, 10.0f / 2 * 0.02f},
        {ForceMode::Acceleration, 10.0f * 0.02f},
        {ForceMode::Impulse, 10.0f / 2},
        {ForceMode::VelocityChange, 10.0f},
    };
    float z = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        Rigidbody* body = Body(Ball("Ball", {0, 0, z += 10}), false, false);
        body->SetMass(2);
        Steps(1);
        body->AddForce({10, 0, 0}, c.mode);
        Steps(1);
        EXPECT_NEAR(body->velocity().x, c.expectedSpeed, 1e-4f);
        Steps(1);  // continuous forces do not carry over to the next step
        EXPECT_NEAR(body->velocity().x, c.expectedSpeed, 1e-4f);
    }
}

TEST_F(PhysicsTest, TorqueAndOffCentreForcesTurnTheBody) {
    Rigidbody* spun = Body(Box("Spun", {0, 0, 0}), false, false);
    Rigidbody* pushed = Body(Box("Pushed", {5, 0, 0}), false, false);
    Steps(1);
    spun->AddTorque({0, 3, 0}, ForceMode::VelocityChange);
    // An impulse at the top edge moves the box and turns it about its z axis.
    pushed->AddForceAtPosition({1, 0, 0}, {5, 0.5f, 0}, ForceMode::Impulse);
    Steps(1);
    EXPECT_NEAR(spun->angularVelocity().y, 3.0f, 0.05f);
    EXPECT_NEAR(pushed->velocity().x, 1.0f, 1e-3f);
    EXPECT_LT(pushed->angularVelocity().z, -0.5f);
    EXPECT_NEAR(pushed->angularVelocity().x, 0.0f, 1e-4f);
}

TEST_F(PhysicsTest, AFrozenRotationKeepsTheBodyTurnedOnlyByItsTransform) {
    Rigidbody* pushed = Body(Box("Pushed", {0, 0, 0}), false, false);
    pushed->SetFreezeRotation(true);
    Steps(1);
    pushed->AddForceAtPosition({1, 0, 0}, {0, 0.5f, 0}, ForceMode::Impulse);
    pushed->AddTorque({0, 3, 0}, ForceMode::VelocityChange);
    Steps(5);
    EXPECT_NEAR(pushed->velocity().x, 1.0f, 1e-3f);
    EXPECT_TRUE(Near(pushed->angularVelocity(), {0, 0, 0}, kSettled));
    EXPECT_TRUE(Near(pushed->transform().eulerAngles(), {0, 0, 0}, kSettled));
    pushed->transform().SetEulerAngles({0, 0, 30});
    Steps(1);
    EXPECT_NEAR(pushed->transform().eulerAngles().z, 30, 1e-3f);
    // Thawed, the next push turns it again.
    pushed->SetFreezeRotation(false);
    pushed->AddForceAtPosition({1, 0, 0}, pushed->transform().position() + Vector3{0, 0.5f, 0}, ForceMode::Impulse);
    Steps(1);
    EXPECT_LT(pushed->angularVelocity().z, -0.5f);
}

TEST_F(PhysicsTest, ExplosionPushesBodiesAwayInProportionToDistance) {
    const Vector3 center{0, 0, 0};
    const float distances[] = {1, 2, 3, 5};
    std::vector<Rigidbody*> bodies;
    for (float d : distances) bodies.push_back(Body(Ball("Ball", {d, 0, d * 10}), false, false));
    // Each ball sits d from the centre along x, and a row apart in z so they never meet.
    Steps(1);
    for (size_t i = 0; i < bodies.size(); ++i) {
        const Vector3 at = bodies[i]->position();
        bodies[i]->AddExplosionForce(8, center + Vector3(0, 0, at.z), 4, 0, ForceMode::VelocityChange);
    }
    Steps(1);
    const float expected[] = {6, 4, 2, 0};  // 8 × (1 − d / 4), nothing beyond the radius
    for (size_t i = 0; i < bodies.size(); ++i) {
        SCOPED_TRACE(distances[i]);
        EXPECT_TRUE(Near(bodies[i]->velocity(), {expected[i], 0, 0}, 1e-3f));
    }

    // No radius: the full force at any distance. An upwards modifier tilts the push up.
    Rigidbody* far = Body(Ball("Far", {0, 0, -20}), false, false);
    Rigidbody* lifted = Body(Ball("Lifted", {3, 0, -40}), false, false);
    Steps(1);
    far->AddExplosionForce(8, {0, 0, -120}, 0, 0, ForceMode::VelocityChange);
    lifted->AddExplosionForce(8, {0, 0, -40}, 10, 3, ForceMode::VelocityChange);
    Steps(1);
    EXPECT_TRUE(Near(far->velocity(), {0, 0, 8}, 1e-3f));
    EXPECT_NEAR(lifted->velocity().x, lifted->velocity().y, 1e-3f);
    EXPECT_NEAR(glm::length(lifted->velocity()), 8 * 0.7f, 1e-3f);
}

TEST_F(PhysicsTest, MovingTheTransformMovesTheBodyAtTheNextStep) {
    GameObject* crate = Box("Crate", {0, 10, 0});
    Rigidbody* body = Body(crate);
    Steps(5);
    crate->transform().SetPosition({20, 10, 0});
    EXPECT_NE(body->position().x, 20.0f);  // physics sees the move at the next step
    Steps(1);
    EXPECT_NEAR(body->position().x, 20.0f, 1e-4f);
    EXPECT_NEAR(crate->transform().position().x, 20.0f, 1e-4f);
    EXPECT_LT(crate->transform().position().y, 10.0f);
}

TEST_F(PhysicsTest, KinematicBodyPushesDynamicOnes) {
    GameObject* pusher = Box("Pusher", {-1.2f, 0, 0});
    Body(pusher, true);
    Rigidbody* crate = Body(Box("Crate", {0, 0, 0}), false, false);
    for (int i = 0; i < 20; ++i) {
        pusher->transform().Translate({0.05f, 0, 0});
        Steps(1);
    }
    EXPECT_GT(crate->transform().position().x, 0.5f);
}

TEST_F(PhysicsTest, MarkedStaticObjectsKeepStill) {
    GameObject* stone = Box("Stone", {0, 5, 0});
    Rigidbody* body = Body(stone);
    Steps(5);
    engine::Physics::MarkStatic(*stone);
    const float y = stone->transform().position().y;
    Steps(10);
    EXPECT_FLOAT_EQ(stone->transform().position().y, y);
    EXPECT_TRUE(Near(body->velocity(), {0, 0, 0}, kSettled));
}

TEST_F(PhysicsTest, BodySettingsRejectBadValues) {
    Rigidbody* body = Body(Ball("Ball", {0, 0, 0}));
    EXPECT_THROW(body->SetMass(0), std::invalid_argument);
    EXPECT_THROW(body->SetMass(-1), std::invalid_argument);
    EXPECT_THROW(body->SetDrag(-0.5f), std::invalid_argument);
    EXPECT_FLOAT_EQ(body->mass(), 1.0f);
}

}  // namespace

// A crate dropped onto a roof that slopes towards +z slides down it, and a sideways push
// moves it; held in its lane (z frozen) it still falls and moves along x, but never in z.
TEST_F(PhysicsTest, AFrozenAxisKeepsTheBodyInItsLaneThroughContactsPushesAndSetVelocity) {
    for (const bool frozen : {false, true}) {
        GameObject* roof = Box("Roof", {0, -0.5f, 0}, {20, 1, 20});
        roof->transform().SetEulerAngles({30, 0, 0});
        Rigidbody* crate = Body(Box("Crate", {0, 3, 0}));
        crate->SetFreezePositionZ(frozen);
        crate->AddForce({2, 0, 2}, ForceMode::VelocityChange);
        Steps(60);
        const Vector3 place = crate->transform().position();
        EXPECT_GT(place.x, 0.5f) << "frozen " << frozen;
        EXPECT_LT(place.y, 3.0f) << "frozen " << frozen;
        if (frozen) {
            EXPECT_NEAR(place.z, 0.0f, 1e-4f);
            crate->SetVelocity({0, 0, 5});
            EXPECT_EQ(crate->velocity().z, 0.0f);
        } else {
            EXPECT_GT(std::abs(place.z), 0.5f) << "the roof and the push move a free crate in z";
        }
        GameObject::Destroy(roof);
        GameObject::Destroy(crate->gameObject());
        Steps(1);
    }
}
