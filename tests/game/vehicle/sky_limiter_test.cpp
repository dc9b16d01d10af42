// A ceiling volume holds a climbing plane level until the player points it down.

#include "engine/core/errors.h"
#include "vehicle/sky_limiter.h"
#include "vehicle_fixture.h"

namespace vehicletest {
namespace {

TEST_F(VehicleTest, TheSkyLimiterHoldsAClimbingPlaneLevelUntilItIsPointedDown) {
    Ground(-50, 300);
    PlayerControl& player = SpawnPlayer();
    Box("Default", {60, 7, 0}, {120, 2, 6}, true).AddComponent<game::SkyLimiter>();
    TakeOff(player, player._maxDirectionMagnitude * 2 / 3);
    for (int frame = 0; frame < 200 && !player._skyLimit; ++frame) Step();
    ASSERT_TRUE(player._skyLimit);
    Step(5);
    const float held = Position(player).y;
    EXPECT_GT(held, 5);
    Step(40);  // still dragging up, the plane flies level (climbing it would rise 8)
    EXPECT_EQ(player.Type(), Mode::PLANE);
    EXPECT_NEAR(Pitch(player), 0, 1e-3f);
    EXPECT_NEAR(Position(player).y, held, 0.05f);

    DragBy(-player._maxDirectionMagnitude);  // pointing down releases the limit for good
    Step(10);
    EXPECT_FALSE(player._skyLimit);
    EXPECT_LT(Pitch(player), 0);
    EXPECT_LT(Position(player).y, held);
    Release();
}

TEST_F(VehicleTest, ASkyLimiterWithoutAPlayerInTheSceneFailsWhenEntered) {
    Box("Default", {0, 0, 0}, {4, 4, 4}, true).AddComponent<game::SkyLimiter>();
    GameObject& car = Box("Car", {10, 0, 0}, {1, 1, 1}, false);
    car.transform().SetParent(&GameObject::Create("Carrier")->transform());
    car.AddComponent<engine::Rigidbody>()->SetUseGravity(false);
    Step();
    car.transform().SetPosition({0, 0, 0});
    EXPECT_THROW(Step(), engine::NullReferenceException);
}

}  // namespace
}  // namespace vehicletest
