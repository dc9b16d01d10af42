// Particle simulation, headless: emission by bursts and by rate, play, stop and clear,
// children, lifetime, size and colour over lifetime, emission shapes and spaces.

#include <gtest/gtest.h>

#include "engine/render/particle_system.h"
#include "support/engine_fixture.h"

namespace {

using engine::ParticleSystem;
using engine::Vector3;

// A frame of this fixture lasts 0.1 seconds, so the expected counts below follow from rate times
// frames / 10.
class ParticleSystemTest : public enginetest::EngineTest {
protected:
    // Switches off automatic play and steady emission, so that a test's particles come from what
    // it asks for itself. The lifetime of 10 seconds outlasts the runs here, which keeps counts
    // from dropping unless a test shortens it.
    ParticleSystem* MakeSystem(engine::Transform* parent = nullptr) {
        auto* object = engine::GameObject::Create("Effect", parent);
        auto* system = object->AddComponent<ParticleSystem>();
        system->main.playOnAwake = false;
        system->main.startLifetime = 10;
        system->emission.rateOverTime = 0;
        return system;
    }
};

TEST_F(ParticleSystemTest, OneShotBurstLivesItsLifetimeThenTheSystemStops) {
    ParticleSystem* system = MakeSystem();
    system->main.loop = false;
    system->main.duration = 1;
    system->main.startLifetime = 0.5f;
    // A burst is a time within the cycle and a count: 20 particles at 0 seconds.
    system->emission.bursts = {{0, 20}};
    system->Play();
    Frames(1);
    EXPECT_EQ(system->particleCount(), 20);
    // The burst is spent, but the cycle of 1 second is still running and that counts as emitting.
    EXPECT_TRUE(system->isEmitting());
    Frames(5);
    // Six frames make 0.6 seconds, past the lifetime of 0.5.
    EXPECT_EQ(system->particleCount(), 0);
    Frames(5);
    // At 1.1 seconds the single cycle is over, and with no particle left the system counts as
    // stopped.
    EXPECT_FALSE(system->isEmitting());
    EXPECT_TRUE(system->isStopped());
}

TEST_F(ParticleSystemTest, RateEmitsEvenlyAndLoopingBurstsFireEveryCycle) {
    ParticleSystem* steady = MakeSystem();
    steady->emission.rateOverTime = 10;
    ParticleSystem* pulsing = MakeSystem();
    // Half a second per cycle puts three cycle starts within the 11 frames, for 3 * 5 = 15
    // particles.
    pulsing->main.duration = 0.5f;
    pulsing->emission.bursts = {{0, 5}};
    steady->Play();
    pulsing->Play();
    Frames(3);
    EXPECT_EQ(steady->particleCount(), 3);
    EXPECT_EQ(pulsing->particleCount(), 5);
    // Ending at 1.1 rather than 1.0 keeps the last cycle start clear of rounding in the summed
    // frame times.
    Frames(8);  // 1.1 seconds: cycles began at 0, 0.5 and 1.0
    EXPECT_EQ(steady->particleCount(), 11);
    EXPECT_EQ(pulsing->particleCount(), 15);
}

TEST_F(ParticleSystemTest, StopLetsParticlesLiveOnUnlessItClearsThem) {
    ParticleSystem* system = MakeSystem();
    system->emission.rateOverTime = 10;
    system->Play();
    Frames(5);
    system->Stop();
    Frames(5);
    EXPECT_EQ(system->particleCount(), 5);
    EXPECT_FALSE(system->isEmitting());
    // Playing outlasts emitting: it holds while particles are alive, so clearing them is what
    // brings the stopped state.
    EXPECT_TRUE(system->isPlaying());
    system->Clear();
    EXPECT_EQ(system->particleCount(), 0);
    EXPECT_TRUE(system->isStopped());

    system->Play();
    Frames(2);
    // Does in one call what Stop followed by Clear did above.
    system->Stop(true, engine::ParticleStopBehavior::StopEmittingAndClear);
    EXPECT_TRUE(system->isStopped());
}

TEST_F(ParticleSystemTest, PlayAndStopReachChildSystemsUnlessToldNotTo) {
    ParticleSystem* parent = MakeSystem();
    ParticleSystem* child = MakeSystem(&parent->transform());
    parent->Play(false);
    EXPECT_TRUE(parent->isEmitting());
    EXPECT_FALSE(child->isEmitting());
    // The parent is already playing, yet the call must still reach the child.
    parent->Play();
    EXPECT_TRUE(child->isEmitting());
    parent->Stop();
    EXPECT_FALSE(child->isEmitting());
}

TEST_F(ParticleSystemTest, SizeAndColourFollowTheLifetime) {
    ParticleSystem* system = MakeSystem();
    system->main.startLifetime = 1;
    system->main.startSize = 2;
    system->main.startColor = {1, 0.5f, 0, 1};
    system->sizeOverLifetime = {true, 1, 0};
    // Half way the factor is (0.5, 1, 1, 0.5). Times the start colour (1, 0.5, 0, 1) that gives
    // (0.5, 0.5, 0, 0.5), and the size is 2 * 0.5 = 1.
    system->colorOverLifetime = {true, {1, 1, 1, 1}, {0, 1, 1, 0}};
    // Emit needs no Play: the particle is born at once and ages with the frames that follow.
    system->Emit(1);
    Frames(5);  // half its life
    const auto& particle = system->particles().front();
    EXPECT_FLOAT_EQ(system->SizeOf(particle), 1.0f);
    const engine::Color color = system->ColorOf(particle);
    EXPECT_NEAR(color.r, 0.5f, 1e-5f);
    EXPECT_NEAR(color.g, 0.5f, 1e-5f);
    EXPECT_NEAR(color.a, 0.5f, 1e-5f);
    EXPECT_EQ(system->Billboards().front().size, 1.0f);
}

TEST_F(ParticleSystemTest, ShapesPlaceParticlesInsideTheirScaledVolume) {
    ParticleSystem* system = MakeSystem();
    system->shape.shapeType = engine::ParticleShapeType::Sphere;
    system->shape.radius = 2;
    system->shape.scale = {1, 3, 1};
    // The cap cuts the request for 500 down to 300.
    system->main.maxParticles = 300;
    system->Emit(500);
    ASSERT_EQ(system->particleCount(), 300);
    float highest = 0;
    for (const auto& p : system->particles()) {
        // Divides by the half axes (2, 6, 2), which turns the ellipsoid back into a unit sphere:
        // (0, 4.5, 0) becomes (0, 0.75, 0). No frame has run, so these are birth positions.
        const Vector3 unit = p.position / (Vector3{1, 3, 1} * 2.0f);
        EXPECT_LE(glm::length(unit), 1.0f + 1e-5f);
        // The shape's scale must stretch positions without changing the speed.
        EXPECT_NEAR(glm::length(p.velocity), system->main.startSpeed, 1e-3f);
        highest = std::max(highest, std::abs(p.position.y));
    }
    EXPECT_GT(highest, 2.0f);  // the vertical scale stretched the sphere
}

TEST_F(ParticleSystemTest, ConeEmitsAlongTheEmittersForwardAxisInWorldSpace) {
    ParticleSystem* system = MakeSystem();
    // With no opening angle all velocities are parallel to the axis.
    system->shape.angle = 0;
    system->shape.radius = 0.5f;
    system->main.simulationSpace = engine::ParticleSimulationSpace::World;
    system->transform().SetPosition({10, 0, 0});
    system->transform().SetEulerAngles({0, 90, 0});  // forward is +x
    system->Emit(10);
    for (const auto& p : system->particles()) {
        EXPECT_NEAR(p.velocity.x, system->main.startSpeed, 1e-4f);
        // The base disc stands at right angles to the axis, so its radius of 0.5 spreads particles
        // in y and z but not in x.
        EXPECT_NEAR(p.position.x, 10.0f, 1e-4f);
    }
    // Born in world space, they stay where they are when the emitter moves on.
    const Vector3 before = system->Billboards().front().position;
    system->transform().SetPosition({0, 50, 0});
    EXPECT_EQ(system->Billboards().front().position, before);
    // The same stored position is now taken relative to the emitter, which has moved, so the
    // billboard moves.
    system->main.simulationSpace = engine::ParticleSimulationSpace::Local;
    EXPECT_NE(system->Billboards().front().position, before);
}

TEST_F(ParticleSystemTest, GravityPullsParticlesDown) {
    ParticleSystem* system = MakeSystem();
    system->main.gravityModifier = 0.5f;
    system->main.startSpeed = 0;
    system->Emit(1);
    Frames(10);  // one second
    // Under constant acceleration the speed depends on the total time and not on the frame length:
    // 9.81 * 0.5 * 1 second = 4.905.
    EXPECT_NEAR(system->particles().front().velocity.y, -9.81f * 0.5f, 1e-3f);
}

TEST_F(ParticleSystemTest, TheSameSeedGivesTheSameParticles) {
    ParticleSystem* a = MakeSystem();
    ParticleSystem* b = MakeSystem();
    // Seeded before the first Emit. Each system needs its own random sequence: with a shared one,
    // b would continue where a left off.
    a->randomSeed = b->randomSeed = 42;
    a->shape.shapeType = b->shape.shapeType = engine::ParticleShapeType::Box;
    a->Emit(5);
    b->Emit(5);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(a->particles()[i].position, b->particles()[i].position);
}

TEST_F(ParticleSystemTest, PlayOnAwakeStartsItAndDeactivationClearsIt) {
    auto* object = engine::GameObject::Create("Smoke");
    // Created without MakeSystem, which would turn off the playOnAwake tested here.
    auto* system = object->AddComponent<ParticleSystem>();
    Frames(3);
    EXPECT_TRUE(system->isEmitting());
    EXPECT_GT(system->particleCount(), 0);
    object->SetActive(false);
    EXPECT_TRUE(system->isStopped());
    object->SetActive(true);
    // Activating it again starts it as on first awake, seen after one frame.
    Frames(1);
    EXPECT_TRUE(system->isEmitting());

    // Stopped before its first frame, it stays stopped.
    auto* quiet = engine::GameObject::Create("Quiet")->AddComponent<ParticleSystem>();
    quiet->Stop();
    Frames(1);
    EXPECT_FALSE(quiet->isEmitting());
}

}  // namespace
