// What strikes from above: the storm's lightning, the fly-by's rockets and the rocket's
// own flight.

#include <cmath>
#include <glm/geometric.hpp>
#include <numbers>

#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "vehicle/health_component.h"
#include "vehicle/helicopter_mine.h"
#include "vehicle/helicopter_preview.h"
#include "vehicle/helicopter_rocket.h"
#include "vehicle/stormy.h"
#include "vehicle_fixture.h"

namespace vehicletest {
namespace {

// Fixture for the things that strike from above. Its helpers put hazards and targets into the
// scene, and the tests then advance time with Step at 0.02 s a step, so the number of steps times
// 0.02 gives the seconds a test allows.
class SkyHazardsTest : public VehicleTest {
protected:
    GameObject& Place(const std::string& path, const Vector3& at) {
        GameObject* copy = GameObject::Instantiate(*engine::Resources::Load<GameObject>(path), &level->transform());
        copy->transform().SetPosition(at);
        return *copy;
    }
    // A target with hit points standing where the storm can see it.
    game::HealthComponent& Target(const Vector3& at) {
        GameObject& box = Box("Car", at, {1, 1, 1}, true);
        // The body is kinematic so that gravity and contacts leave the target where the test put
        // it.
        auto* body = box.AddComponent<engine::Rigidbody>();
        body->SetIsKinematic(true);
        return *box.AddComponent<game::HealthComponent>();
    }
    // Assembles a mine from bare components instead of loading a template. It starts as a child of
    // the level, which lets a test see whether the mine later lets go of its parent.
    game::HelicopterMine& LaunchMine(const Vector3& from, const Vector3& to, float seconds) {
        GameObject* mine = GameObject::Create("BossMine", &level->transform());
        mine->SetLayer(engine::LayerMask::NameToLayer("Projectiles"));
        mine->transform().SetPosition(from);
        mine->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
        auto* sphere = mine->AddComponent<engine::SphereCollider>();
        sphere->SetIsTrigger(true);
        auto* flight = mine->AddComponent<game::HelicopterMine>();
        flight->FinalDestination = to;
        flight->TimeToReach = seconds;
        // GetMask gives a bit mask, while SetLayer above takes a layer index from NameToLayer; the
        // two are not interchangeable.
        flight->_groundLayer = engine::LayerMask::GetMask("Ground");
        return *flight;
    }
};

TEST_F(SkyHazardsTest, ABossMineBurrowsIntoTheGroundAndFliesOnToItsDestination) {
    Ground(-50, 50);
    // The destination lies half a unit below the ground's top at 0, so the mine has to pass the
    // surface to reach it. The flight takes 1 s and sixty steps run 1.2 s, so it has had time to
    // arrive.
    game::HelicopterMine& mine = LaunchMine({0, 4, 0}, {10, -0.5f, 0}, 1);
    Step(60);
    EXPECT_TRUE(mine.IsUnderGround());
    EXPECT_EQ(mine.transform().parent(), nullptr) << "free of its launcher";
    EXPECT_NEAR(glm::length(mine.transform().position() - Vector3{10, -0.5f, 0}), 0, 1e-3f);
}

TEST_F(SkyHazardsTest, ABossMineThatMeetsHitPointsDealsTenAndExplodesAtOnce) {
    game::HealthComponent& target = Target({5, 0, 0});
    game::HelicopterMine& mine = LaunchMine({0, 0, 0}, {10, 0, 0}, 1);
    // Taken before the steps, because the plain reference must not be used once the mine is
    // destroyed; the Ref then tests false.
    const engine::Ref<GameObject> alive = mine.gameObject();
    // Forty steps are 0.8 s, short of the one-second flight, so the mine is gone because of the
    // hit and not because it arrived.
    Step(40);
    EXPECT_FALSE(alive);
    EXPECT_FLOAT_EQ(target.Health(), target.MaxHealth() - 10);
}

TEST_F(SkyHazardsTest, AStormStrikesATargetUnderItOnceForOneThenAgainThreeSecondsLater) {
    GameObject& storm = Place("Objects/Hazards/Storm", {0, 0, 0});
    auto& stormy = *storm.GetComponent<game::Stormy>();
    game::HealthComponent& target = Target({1.3f, 0.5f, -1.5f});  // under both clouds
    Step(2);
    EXPECT_FLOAT_EQ(target.Health(), target.MaxHealth() - 1) << "two clouds over it strike once";
    EXPECT_TRUE(stormy.IsReload());
    // The checks bracket the three-second reload: after 142 steps (2.84 s) no second strike has
    // come, after 162 steps (3.24 s) it has.
    Step(140);
    EXPECT_FLOAT_EQ(target.Health(), target.MaxHealth() - 1);
    Step(20);
    EXPECT_FLOAT_EQ(target.Health(), target.MaxHealth() - 2);
}

TEST_F(SkyHazardsTest, EachCloudGetsWindBelowItByItsShapesHeightAndAGlossFromItsMesh) {
    GameObject& storm = Place("Objects/Hazards/Storm", {4, 0, 0});
    auto& stormy = *storm.GetComponent<game::Stormy>();
    Step();
    const std::vector<engine::Collider*> clouds = storm.GetComponentsInChildren<engine::Collider>();
    ASSERT_EQ(clouds.size(), 2u);
    // The view is a flat list of pairs in the order of the colliders: the wind of cloud i is at 2i
    // and its gloss at 2i + 1.
    ASSERT_EQ(stormy.cloudView().size(), 4u) << "a wind and a gloss per cloud";
    for (size_t i = 0; i < clouds.size(); ++i) {
        const engine::Transform& cloud = clouds[i]->transform();
        const engine::ParticleSystem& wind = *stormy.cloudView()[2 * i];
        const engine::ParticleSystem& gloss = *stormy.cloudView()[2 * i + 1];
        EXPECT_EQ(wind.transform().parent(), cloud.parent());
        EXPECT_EQ(gloss.transform().parent(), cloud.parent());
        // The wind hangs one scaled shape height below its cloud: a radius of 1 with a vertical
        // scale of 0.5 would put it 1 lower.
        const float drop = 2 * wind.shape.radius * wind.shape.scale.y;
        EXPECT_GT(drop, 0);
        EXPECT_NEAR(wind.transform().position().y, cloud.position().y - drop, 1e-4f);
        EXPECT_NEAR(wind.transform().position().x, cloud.position().x, 1e-4f);
        // A quaternion and its negative are the same rotation, so the dot product may be 1 or -1
        // and only its size counts.
        EXPECT_NEAR(std::abs(glm::dot(wind.transform().rotation(), engine::EulerDegrees({0, 180, 0}))), 1, 1e-4f)
            << "turned half about the vertical";
        EXPECT_EQ(gloss.shape.shapeType, engine::ParticleShapeType::Mesh);
        EXPECT_EQ(gloss.shape.mesh, clouds[i]->gameObject()->GetComponent<engine::MeshRenderer>()->sharedMesh());
        EXPECT_TRUE(wind.isEmitting());
        EXPECT_TRUE(gloss.isEmitting());
    }
    stormy.DisableCloudView();
    for (const auto& effect : stormy.cloudView()) EXPECT_FALSE(effect->gameObject()->activeSelf());
}

TEST_F(SkyHazardsTest, AStormDoesNotReachWhatPassesFarBelowIt) {
    Place("Objects/Hazards/Storm", {0, 0, 0});
    // The same x and z as the target that the storm does strike, so only the height can spare this
    // one.
    game::HealthComponent& deep = Target({1.3f, -3, -1.5f});  // a drill inside the ground
    Step(10);
    EXPECT_FLOAT_EQ(deep.Health(), deep.MaxHealth());
}

TEST_F(SkyHazardsTest, TheRocketSnakesAboutItsDirection) {
    GameObject& made = Place("Objects/Hazards/FastRocket", {0, 50, 0});
    auto& rocket = *made.GetComponent<game::HelicopterRocket>();
    rocket._wiggleAmount = 2;
    rocket._maxDeviation = 30;
    rocket.SetDirection({1, 0, 0});
    // A quarter of the wave. The expected headings fit an angle of 30 * sin(2t) degrees: 0 at the
    // start, 30 at pi/4, which gives (0.866, 0.5), and 0 again at pi/2.
    const float quarter = std::numbers::pi_v<float> / 4;
    EXPECT_NEAR(glm::length(rocket.HeadingAt(0) - Vector3{1, 0, 0}), 0, 1e-5f);
    const Vector3 off = rocket.HeadingAt(quarter);
    EXPECT_NEAR(off.x, std::cos(std::numbers::pi_v<float> / 6), 1e-5f);
    EXPECT_NEAR(off.y, 0.5f, 1e-5f) << "turned about Z towards +Y";
    EXPECT_NEAR(glm::length(rocket.HeadingAt(2 * quarter) - Vector3{1, 0, 0}), 0, 1e-5f);
}

TEST_F(SkyHazardsTest, ARocketHurtsWhatItHitsAndPassesThroughProjectiles) {
    // Stands between the rocket at y 8 and the target at y 2, so the rocket meets it first and
    // must go on to reach the target.
    GameObject& other = Box("Projectiles", {0, 5, 0}, {2, 1, 2}, true);
    other.AddComponent<game::HealthComponent>();
    game::HealthComponent& target = Target({0, 2, 0});
    GameObject& made = Place("Objects/Hazards/FastRocket", {0, 8, 0});
    const engine::Ref<GameObject> rocket = &made;
    // Read now, since the rocket no longer exists when the damage is compared. It must be above
    // zero, or the last check would hold without a hit.
    const float damage = made.GetComponent<game::HelicopterRocket>()->_damage;
    ASSERT_GT(damage, 0);
    made.GetComponent<game::HelicopterRocket>()->SetDirection({0, -1, 0});
    // Without deviation the rocket flies straight down and cannot swing past the target.
    made.GetComponent<game::HelicopterRocket>()->_maxDeviation = 0;
    Step(20);
    EXPECT_FALSE(rocket);
    EXPECT_FLOAT_EQ(other.GetComponent<game::HealthComponent>()->Health(), 100);
    EXPECT_FLOAT_EQ(target.Health(), target.MaxHealth() - damage);
}

TEST_F(SkyHazardsTest, TheFlyByStartsWhenThePlayerIsNearFiresFromBothMuzzlesInTurnAndStops) {
    GameObject& flyBy = Place("Objects/Hazards/FlyBy", {60, 0, 0});
    auto& preview = *flyBy.GetComponent<game::HelicopterPreview>();
    PlayerControl& player = SpawnPlayer();
    Step(10);
    EXPECT_EQ(preview._state, game::HelicopterPreview::State::WAITING_PLAYER);
    player.transform().SetPosition({30, kRideHeight, 0});
    Step();
    EXPECT_EQ(preview._state, game::HelicopterPreview::State::WORKING);
    // Far away again: a fly-by that has begun carries on without the player near.
    player.transform().SetPosition({-200, kRideHeight, 0});
    std::vector<float> muzzleZ;
    for (int frame = 0; frame < 80; ++frame) {
        Step();
        for (auto* rocket : level->GetComponentsInChildren<game::HelicopterRocket>()) {
            // A time of zero picks out a rocket only in the step that made it, so each shot is
            // noted once and while still at its muzzle.
            if (rocket->TimeSinceCreation() == 0) muzzleZ.push_back(rocket->transform().position().z);
        }
    }
    ASSERT_GE(muzzleZ.size(), 3u);
    EXPECT_GT(muzzleZ[0], muzzleZ[1]) << "the first muzzle, then the second";
    EXPECT_LT(muzzleZ[1], muzzleZ[2]);
    Step(200);
    EXPECT_EQ(preview._state, game::HelicopterPreview::State::FINISHED);
    const int fired = preview.ShotsFired();
    const float stoppedAt = flyBy.transform().position().x;
    // It flies towards -x for the fly time and then stays; the tolerance leaves room for time
    // advancing in whole steps.
    EXPECT_NEAR(stoppedAt, 60 - preview._flyTime * preview._flySpeed, 0.2f);
    Step(30);
    EXPECT_EQ(preview.ShotsFired(), fired);
    EXPECT_FLOAT_EQ(flyBy.transform().position().x, stoppedAt);
}

}  // namespace
}  // namespace vehicletest
