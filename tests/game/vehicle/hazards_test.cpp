// Damaging volumes knock the vehicle back and cost hit points; obstacles ahead show the
// drill for a moment.

#include "engine/feedback/feedback_player.h"
#include "vehicle/health_component.h"
#include "vehicle_fixture.h"

namespace vehicletest {
namespace {

TEST_F(VehicleTest, ADamagingVolumeCostsTenHitPointsOnceAndKnocksTheVehicleBack) {
    Ground(-50, 300);
    Box("Enemies", {15, 0.5f, 0}, {1, 2, 6}, true);
    PlayerControl& player = SpawnPlayer();
    auto& health = *player.gameObject()->GetComponent<game::HealthComponent>();
    auto& feedback = *player.gameObject()->GetComponent<engine::FeedbackPlayer>();
    Step(60);
    player.ActivateGame();
    for (int frame = 0; frame < 100 && !player._punchActive; ++frame) Step();
    ASSERT_TRUE(player._punchActive);
    // The hull and the larger sensing volume both enter; the hit counts once.
    Step(3);
    EXPECT_FLOAT_EQ(health.Health(), health.MaxHealth() - PlayerControl::COLLISION_DAMGE);
    EXPECT_TRUE(feedback.IsPlaying());
    const engine::Transform* sparks = level->transform().Find("HitSparks(Clone)");
    ASSERT_NE(sparks, nullptr);
    EXPECT_NEAR(sparks->position().x, 14.5f, 1e-3f);  // the volume's face nearest the vehicle

    // Backwards along world -x, at most at the car's speed, for the knock-back time.
    const float hitAt = Position(player).x;
    Step(5);
    EXPECT_NEAR(Position(player).x, hitAt - 5 * player.carSpeed * 0.02f, 0.05f);
    for (int frame = 0; frame < 40 && player._punchActive; ++frame) Step();
    EXPECT_FALSE(player._punchActive);
    EXPECT_LT(Position(player).x, hitAt - 3);
    const float stoppedAt = player._forceTimer;
    EXPECT_LE(stoppedAt, 0.02f);
    Step(25);  // then the speed factor comes back at 0.8 a second
    EXPECT_NEAR(player._forceTimer, stoppedAt + 0.8f * 0.5f, 0.02f);
}

TEST_F(VehicleTest, AnObstacleAheadShowsTheDrillForHalfASecondWithoutChangingTheMode) {
    Ground(-50, 300);
    GameObject& wall = Box("Objects", {9, 1, 0}, {1, 2, 6}, false);
    PlayerControl& player = SpawnPlayer();
    const GameObject& drill = *player.objects.at(PlayerControl::DRILL_MODEL);
    Step(5);
    player.ActivateGame();
    Step();
    EXPECT_EQ(ActiveModel(player), PlayerControl::CAR_MODEL);
    EXPECT_EQ(drill.layer(), PlayerControl::DRILL_LAYER_IDLE);
    for (int frame = 0; frame < 50 && Position(player).x < 3.5f; ++frame) Step();
    Step();
    EXPECT_EQ(ActiveModel(player), PlayerControl::DRILL_MODEL);
    EXPECT_EQ(player.Type(), Mode::CAR);
    EXPECT_TRUE(Body(player).useGravity());  // the mode, and so the physics, stay a car's
    EXPECT_EQ(drill.layer(), PlayerControl::DRILL_LAYER_FORCED);

    GameObject::Destroy(&wall);
    Step(20);
    EXPECT_EQ(ActiveModel(player), PlayerControl::DRILL_MODEL);
    Step(8);  // half a second after the last sighting
    EXPECT_EQ(ActiveModel(player), PlayerControl::CAR_MODEL);
    EXPECT_EQ(drill.layer(), PlayerControl::DRILL_LAYER_IDLE);
}

}  // namespace
}  // namespace vehicletest
