// The boss helicopter's fight cycle in a small scene: the real player's vehicle resting on
// a strip of ground and a helicopter made of its pivot, its body and two muzzles.

#include <gtest/gtest.h>

#include "boss/helicopter_component.h"
#include "boss/helicopter_pivot.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/line_renderer.h"
#include "engine/resources/resources.h"
#include "vehicle/health_component.h"
#include "../vehicle/vehicle_fixture.h"

namespace bosstest {
namespace {

using engine::GameObject;
using engine::Vector3;
using game::HelicopterComponent;
using Phase = HelicopterComponent::Phase;

class HelicopterFightTest : public vehicletest::VehicleTest {
protected:
    void SetUp() override {
        VehicleTest::SetUp();
        Ground(-100, 400);
        player = &SpawnPlayer();
        Step(5);
        playerHealth = player->GetComponent<game::HealthComponent>();
    }

    // A helicopter with a short cycle: bullet hell 1 + 1 + 0.5 s, carpet bombing
    // 1 + 1 + 0.5 s, then the death ray's climb and a charge of 1 s.
    HelicopterComponent& MakeHelicopter(float maxHealth = 30) {
        GameObject* pivotObject = GameObject::Create("Boss", &level->transform());
        auto* pivot = pivotObject->AddComponent<game::HelicopterPivot>();
        pivot->_target = player->gameObject();
        GameObject* body = GameObject::Create("Helicopter", &pivotObject->transform());
        body->SetLayer(engine::LayerMask::NameToLayer("Helicopter"));
        body->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
        auto* sphere = body->AddComponent<engine::SphereCollider>();
        sphere->SetIsTrigger(true);
        sphere->SetRadius(1.5f);
        body->AddComponent<game::HealthComponent>()->ResetMaxHealth(maxHealth);
        // Rocket pods either side of the body, off the lane, the first a little higher.
        for (const float z : {1.0f, -1.0f}) {
            GameObject::Create(z > 0 ? "Muzzle1" : "Muzzle2", &body->transform())
                ->transform()
                .SetLocalPosition({-1, 1 + z * 0.2f, z});
        }
        auto* boss = body->AddComponent<HelicopterComponent>();
        boss->_target = player;
        boss->_rocketMuzzle1 = body->transform().Find("Muzzle1")->gameObject();
        boss->_rocketMuzzle2 = body->transform().Find("Muzzle2")->gameObject();
        boss->_fightDelay = 0.5f;
        boss->_bulletHellDuration = 1;
        boss->_bulletHellRecoveryTime = 0.5f;
        boss->_carpetBombingDuration = 1;
        boss->_carpetBombingRecoveryTime = 0.5f;
        boss->_deathRayChargeTime = 1;
        boss->_deathRayRecoveryTime = 0.5f;
        return *boss;
    }
    // Runs frames until the boss is in the phase (at most `seconds` of game time).
    bool RunUntil(const HelicopterComponent& boss, Phase phase, double seconds = 10) {
        for (int frame = 0; frame < static_cast<int>(seconds / vehicletest::kStep); ++frame) {
            if (boss.CurrentPhase() == phase) return true;
            Step();
        }
        return boss.CurrentPhase() == phase;
    }
    float BossHealth(const HelicopterComponent& boss) const { return boss.Health()->Health(); }
    float DamageFromTheFirstRocket(bool drillUnder);

    game::PlayerControl* player = nullptr;
    game::HealthComponent* playerHealth = nullptr;
};

TEST_F(HelicopterFightTest, ARamOutsideTheChargeDoesNoHarmAndAFullChargeFiresTheBeamAtThePlayer) {
    HelicopterComponent& boss = MakeHelicopter();
    // The bombing pass sits right on the vehicle; the ray is charged well above it.
    boss._carpetBombingStartPosition = {0, 0, 0};
    boss._carpetBombingEndDestination = 0;
    boss._deathRayHeight = 8;
    GameObject* beam = GameObject::Create("Beam", &boss.transform());
    boss._deathRayBeam = beam->AddComponent<engine::LineRenderer>();
    beam->SetActive(false);
    boss.Play();
    ASSERT_TRUE(RunUntil(boss, Phase::CarpetBombing));
    ASSERT_TRUE(RunUntil(boss, Phase::DeathRay));
    EXPECT_FLOAT_EQ(BossHealth(boss), 30) << "touched all through the pass, but not while charging";
    EXPECT_TRUE(boss.CanBeDamaged());
    bool beamShown = false;
    const float before = Position(*player).y;
    float lowest = before;
    for (int frame = 0; frame < 150 && playerHealth->Health() == playerHealth->MaxHealth(); ++frame) {
        Step();
        beamShown = beamShown || beam->activeSelf();
    }
    for (int frame = 0; frame < 10; ++frame) {
        lowest = std::min(lowest, Position(*player).y);
        beamShown = beamShown || beam->activeSelf();
        Step();
    }
    EXPECT_FLOAT_EQ(playerHealth->Health(), playerHealth->MaxHealth() - boss._deathRayDamage);
    EXPECT_TRUE(beamShown);
    EXPECT_LT(lowest, before - 2) << "knocked down by the beam";
    EXPECT_FALSE(boss.CanBeDamaged());
    EXPECT_FLOAT_EQ(BossHealth(boss), 30);
}

TEST_F(HelicopterFightTest, ARamDuringTheChargeHurtsOnceStopsItWithoutABeamAndKnocksTheHelicopterUp) {
    HelicopterComponent& boss = MakeHelicopter();
    boss._deathRayHeight = 0;  // the ray is charged on the vehicle: it rams at once
    boss.Play();
    ASSERT_TRUE(RunUntil(boss, Phase::DeathRay));
    for (int frame = 0; frame < 60 && BossHealth(boss) == 30; ++frame) Step();
    EXPECT_FLOAT_EQ(BossHealth(boss), 30 - boss._damageFromPlayer) << "one hit, however many parts touch";
    float highest = boss.transform().localPosition().y;
    for (int frame = 0; frame < 150 && boss.CurrentPhase() == Phase::DeathRay; ++frame) {
        Step();
        highest = std::max(highest, boss.transform().localPosition().y);
    }
    EXPECT_FLOAT_EQ(playerHealth->Health(), playerHealth->MaxHealth()) << "no beam";
    EXPECT_FLOAT_EQ(BossHealth(boss), 30 - boss._damageFromPlayer);
    EXPECT_GT(highest, boss._deathRayHeight + 4) << "thrown up from where it charged";
    EXPECT_EQ(boss.CurrentPhase(), Phase::BulletHell) << "after its recovery, the next cycle";
}

TEST_F(HelicopterFightTest, ARamThatEmptiesTheBossCrashesItAtOnceAndThenItIsGone) {
    HelicopterComponent& boss = MakeHelicopter(10);
    boss._deathRayHeight = 0;
    const engine::Ref<GameObject> body = boss.gameObject();
    boss.Play();
    ASSERT_TRUE(RunUntil(boss, Phase::Crashing));
    EXPECT_TRUE(boss.Health()->IsDead());
    EXPECT_FALSE(boss.Pivot()->FollowTargetY());
    Step(100);
    EXPECT_TRUE(body) << "still falling";
    Step(60);
    EXPECT_FALSE(body);
    EXPECT_FLOAT_EQ(playerHealth->Health(), playerHealth->MaxHealth());
}

TEST_F(HelicopterFightTest, TheBulletHellFiresRocketsAtACarFromBothMuzzlesInTurnAndMinesAtADrill) {
    HelicopterComponent& boss = MakeHelicopter();
    boss._slowRocket = engine::Resources::Load<game::HelicopterRocket>("Objects/Hazards/FastRocket");
    boss._mine = engine::Resources::Load<game::HelicopterMine>("Objects/Boss/BossMine");
    boss._bulletHellDuration = 3;
    boss.Play();
    ASSERT_TRUE(RunUntil(boss, Phase::BulletHell));
    Step(50);  // the approach
    std::vector<Vector3> launches;
    for (int frame = 0; frame < 45; ++frame) {
        Step();
        for (auto* rocket : level->GetComponentsInChildren<game::HelicopterRocket>()) {
            if (rocket->TimeSinceCreation() == 0) launches.push_back(rocket->transform().position());
        }
    }
    EXPECT_EQ(boss.RocketsFired(), 3) << "one every 0.3 s";
    EXPECT_EQ(boss.MinesDropped(), 0);
    ASSERT_GE(launches.size(), 2u);
    EXPECT_GT(launches[0].y, launches[1].y) << "the first muzzle, then the second";
    for (const Vector3& launch : launches) EXPECT_FLOAT_EQ(launch.z, Position(*player).z) << "in the player's lane";
    const int rockets = boss.RocketsFired();
    for (int frame = 0; frame < 60; ++frame) {
        player->SetType(vehicletest::Mode::DRILL);
        Step();
    }
    EXPECT_LE(boss.RocketsFired(), rockets + 1) << "a rocket already on its way at most";
    EXPECT_GE(boss.MinesDropped(), 1);
}

// The slow rocket of the shipped boss levels, fired by the bullet hell at a vehicle that
// waits on the lane over a strip of diggable earth; the vehicle drills under the road
// before it arrives when asked to. The damage the vehicle took by then.
float HelicopterFightTest::DamageFromTheFirstRocket(bool drillUnder) {
    HelicopterComponent& boss = MakeHelicopter();
    boss._slowRocket = engine::Resources::Load<game::HelicopterRocket>("Objects/Boss/SlowRocket");
    boss.Pivot()->_hoverHeight = 3;  // as high over the road as in the boss levels
    boss.Play();
    for (int frame = 0; frame < 300 && boss.RocketsFired() == 0; ++frame) Step();
    EXPECT_EQ(boss.RocketsFired(), 1);
    if (drillUnder) {
        DigVolume(-5, 5);
        player->SetType(vehicletest::Mode::DRILL);
        player->transform().SetPosition({0, -2.5f, 0});
    }
    Step(150);
    return playerHealth->MaxHealth() - playerHealth->Health();
}

TEST_F(HelicopterFightTest, ABulletHellRocketHitsACarThatStaysOnTheLane) {
    EXPECT_GT(DamageFromTheFirstRocket(false), 0);
}

TEST_F(HelicopterFightTest, ABulletHellRocketFliesOverADrillUnderTheRoad) {
    EXPECT_EQ(DamageFromTheFirstRocket(true), 0);
}

}  // namespace
}  // namespace bosstest
