// The track's hazards from their shipped templates, met by the real vehicle on a small
// test track: mines, spikes, walls, crates, cones, traffic, containers, stones.

#include <glm/geometric.hpp>

#include "engine/physics/rigidbody.h"
#include "engine/spline/path_follower.h"
#include "opponents/enemy_controller.h"
#include "opponents/enemy_want_kill.h"
#include "opponents/helicopter_bombs.h"
#include "vehicle/destructible_wall.h"
#include "vehicle/health_component.h"
#include "vehicle/moving_container.h"
#include "vehicle/moving_stones.h"
#include "vehicle/steer_triggers.h"
#include "vehicle/track_layout.h"
#include "vehicle/track_builder.h"
#include "vehicle_fixture.h"

namespace vehicletest {
namespace {

// Places one hazard template at a time in a level, lets the real vehicle or the hazard itself move
// frame by frame, and checks what the meeting leaves behind. Most tests share one order: ground,
// hazard, vehicle, a few frames to settle, ActivateGame, then DriveTo past the hazard. Copies are
// parented to the level, which is where Count and the searches for spawned debris, coins and bombs
// look. Each frame is one 0.02 s physics step, so frame counts translate directly into seconds and
// distances.
class TrackObjectsTest : public VehicleTest {
protected:
    GameObject& Place(const std::string& path, const Vector3& at) {
        const auto* original = engine::Resources::Load<GameObject>(path);
        EXPECT_NE(original, nullptr) << path;
        GameObject* copy = GameObject::Instantiate(*original, &level->transform());
        copy->transform().SetPosition(at);
        return *copy;
    }
    static game::HealthComponent& Health(const PlayerControl& player) {
        return *player.gameObject()->GetComponent<game::HealthComponent>();
    }
    // Drives the car along the ground until it is past x or the frames run out.
    void DriveTo(PlayerControl& player, float x, int frames = 200) {
        // Running out of frames is not reported here, so callers have to check a result that needs
        // the car to have arrived. The default 200 frames are 4 seconds.
        for (int frame = 0; frame < frames && Position(player).x < x; ++frame) Step();
    }
    int Count(const std::string& name) const {
        int count = 0;
        for (int i = 0; i < level->transform().childCount(); ++i) {
            const GameObject* child = level->transform().GetChild(i)->gameObject();
            // Looks only at direct children of the level, and skips objects already marked for
            // destruction, which can still be in the hierarchy.
            if (child->name() == name && !child->destroyPending()) ++count;
        }
        return count;
    }
};

TEST_F(TrackObjectsTest, AMineCostsItsDamageOnceBlowsUpAndIsGone) {
    Ground(-50, 300);
    GameObject& mine = Place("Objects/Hazards/Mine", {12, 0, 0});
    // The reference turns false once its object is destroyed, so it can still be asked when the
    // mine itself may no longer be touched.
    engine::Ref<GameObject> alive = &mine;
    PlayerControl& player = SpawnPlayer();
    Step(5);
    player.ActivateGame();
    DriveTo(player, 14);
    Step(2);
    // The exact value also proves that the mine hit once: a second hit would take off 40 instead
    // of 20.
    EXPECT_FLOAT_EQ(Health(player).Health(), Health(player).MaxHealth() - 20);
    EXPECT_FALSE(alive);
    EXPECT_EQ(Count("Boom(Clone)"), 1);
    EXPECT_FALSE(player._punchActive) << "a mine hurts but does not knock back";
}

TEST_F(TrackObjectsTest, TheSpikesInAPitKnockBackAndHurtTheCarThatFallsIn) {
    // The builder builds when it wakes, so its segments go on while its object is inactive.
    engine::Ref<GameObject> holder = GameObject::Create("Holder", &level->transform());
    holder->SetActive(false);
    auto* real = holder->AddComponent<game::TrackBuilder>();
    // The pit runs from x = 20 to 50, and the car starts on the flat before it, at x = 2.
    real->segments = {{game::TrackSegmentKind::Flat, 20, 0}, {game::TrackSegmentKind::Gap, 30, 0},
                      {game::TrackSegmentKind::Flat, 40, 0}};
    holder->SetActive(true);
    ASSERT_TRUE(real->Built());
    ASSERT_EQ(real->Layout().spikes.size(), 1u);
    PlayerControl& player = SpawnPlayer({2, kRideHeight, -1.5f});
    Step(5);
    player.ActivateGame();
    // Stops on the first frame of the knock-back, so the position read below is where the car was
    // hit. The limit is 3 seconds.
    for (int frame = 0; frame < 150 && !player._punchActive; ++frame) Step();
    ASSERT_TRUE(player._punchActive) << "the car in the pit at x " << Position(player).x;
    // The road is at y = 0, so this height shows that the hit came down in the pit and not at its
    // edge.
    EXPECT_LT(Position(player).y, -3);
    Step(3);
    EXPECT_FLOAT_EQ(Health(player).Health(), Health(player).MaxHealth() - PlayerControl::COLLISION_DAMGE);
}

TEST_F(TrackObjectsTest, AWallBreaksOnceItsBricksFlyAndAreGoneFiveSecondsLater) {
    Ground(-50, 300);
    GameObject& wall = Place("Objects/Hazards/Wall", {12, 0, 0});
    auto& breakable = *wall.GetComponent<game::DestructibleWall>();
    PlayerControl& player = SpawnPlayer();
    Step(5);
    ASSERT_EQ(breakable._cubes.size(), 20u);
    int broken = 0;
    // Counts the event instead of noting it, so the last check can show that the wall does not
    // break again while its bricks fly.
    breakable.OnBroken.Subscribe([&broken] { ++broken; });
    player.ActivateGame();
    DriveTo(player, 16);
    EXPECT_EQ(broken, 1);
    EXPECT_FALSE(wall.GetComponent<engine::Collider>()->enabled());
    const auto* brick = breakable._cubes.front()->gameObject();
    // A loose brick is moved by physics, but with its collider off it can no longer block the car.
    EXPECT_FALSE(brick->GetComponent<engine::Rigidbody>()->isKinematic());
    EXPECT_FALSE(brick->GetComponent<engine::Collider>()->enabled());
    EXPECT_GT(Position(player).x, 15) << "the car drives on through it";
    const engine::Ref<GameObject> piece = breakable._cubes.front()->gameObject();
    // 240 frames are 4.8 seconds; the drive from the wall to x = 16 adds the rest of the five.
    Step(240);
    EXPECT_FALSE(piece);
    EXPECT_EQ(broken, 1);
}

TEST_F(TrackObjectsTest, ACrateBreaksIntoPlanksThrownAwayFromTheHit) {
    Ground(-50, 300);
    GameObject& crate = Place("Objects/Hazards/Crate", {12, 0, 0});
    const engine::Ref<GameObject> whole = &crate;
    PlayerControl& player = SpawnPlayer();
    Step(5);
    player.ActivateGame();
    DriveTo(player, 12);
    Step(2);
    EXPECT_FALSE(whole);
    const engine::Transform* broken = level->transform().Find("Broken(Clone)");
    ASSERT_NE(broken, nullptr);
    EXPECT_TRUE(broken->gameObject()->activeSelf());
    // One plank moving faster than 3 along x is enough, since the others may tumble in other
    // directions. Starting at 0 leaves out planks flying backwards.
    float fastest = 0;
    for (auto* body : broken->gameObject()->GetComponentsInChildren<engine::Rigidbody>()) {
        fastest = std::max(fastest, body->velocity().x);
    }
    EXPECT_GT(fastest, 3) << "pushed along the hit, away from the car";
}

TEST_F(TrackObjectsTest, AConeIsKnockedAwayAndNoLongerMeetsTheVehicle) {
    Ground(-50, 300);
    GameObject& cone = Place("Objects/Hazards/Cone", {12, 0, 0});
    PlayerControl& player = SpawnPlayer();
    Step(20);
    player.ActivateGame();
    DriveTo(player, 13);
    Step(3);
    // Unlike the mine or the crate, the cone is not destroyed, so it is read directly; it has
    // changed layer and moved up.
    EXPECT_EQ(cone.layer(), 13);
    EXPECT_GT(cone.transform().position().y, 0.5f) << "flung up";
    EXPECT_EQ(Health(player).Health(), Health(player).MaxHealth());
}

TEST_F(TrackObjectsTest, ATargetRunIntoTakesOneHitDropsItsCoinsAndIsBroken) {
    Ground(-50, 300);
    GameObject& target = Place("Objects/Hazards/Target", {12, 0, 0});
    engine::Ref<GameObject> alive = &target;
    PlayerControl& player = SpawnPlayer();
    Step(5);
    player.ActivateGame();
    DriveTo(player, 13);
    Step(2);
    EXPECT_FALSE(alive) << "its hit points are gone";
    EXPECT_EQ(Count("Money(Clone)"), 5) << "one hit of five points, however many of the car's parts touched";
    EXPECT_EQ(Health(player).Health(), Health(player).MaxHealth());
}

TEST_F(TrackObjectsTest, TrafficWaitsForThePlayerThenDrivesAndDropsItsBombsInOrder) {
    Ground(-50, 300);
    GameObject& traffic = Place("Objects/Hazards/Traffic", {10, 0, 0});
    auto& car = *traffic.transform().Find("Car")->gameObject()->GetComponent<game::EnemyController>();
    // Kept from before the frames run, to show that the traffic does not creep while the player
    // has yet to reach its trigger.
    const float parkedAt = car.transform().position().x;
    PlayerControl& player = SpawnPlayer();
    Step(30);
    EXPECT_FALSE(car.ride);
    EXPECT_FLOAT_EQ(car.transform().position().x, parkedAt);
    player.ActivateGame();
    DriveTo(player, 11);
    Step();
    EXPECT_TRUE(car.ride);
    EXPECT_EQ(traffic.transform().Find("Start"), nullptr) << "the trigger goes once it has fired";
    const float rodeFrom = car.transform().position().x;
    Step(10);
    // At 9 units a second, ten frames of 0.02 s make 1.8 units.
    EXPECT_NEAR(car.transform().position().x - rodeFrom, 10 * car.speed * 0.02f, 0.05f);
    // The traffic does not need the player any more: it rides on and drops its bombs after the
    // player's game has stopped.
    player.StopGame();
    Step(150);  // 27 units at 9 a second: past all three targets
    EXPECT_EQ(car.bombNumber, 3);
    std::vector<float> bombs;
    for (auto* bomb : level->GetComponentsInChildren<game::HelicopterBombs>()) {
        EXPECT_EQ(bomb->_type, game::HelicopterBombs::BombTipe::DRILL);
        bombs.push_back(bomb->transform().position().x);
    }
    // Must hold before the list is indexed below. The bombs come in the order of the level's
    // children, and the positions show that this is the order they were dropped in.
    ASSERT_EQ(bombs.size(), 3u);
    EXPECT_NEAR(bombs[0], 40, 0.5f);  // dropped as the car passed each target
    EXPECT_NEAR(bombs[2], 56, 0.5f);
}

TEST_F(TrackObjectsTest, ASwerveTriggerTurnsTrafficOutOfThePlayersLaneAndTheNextStraightensItOnTheRoad) {
    Ground(-50, 300);
    GameObject& traffic = Place("Objects/Hazards/Traffic", {0, 0, 0});
    auto& car = *traffic.transform().Find("Car")->gameObject()->GetComponent<game::EnemyController>();
    auto swerve = [&](float x, float heading) {
        GameObject* trigger = GameObject::Create("Swerve", &level->transform());
        trigger->transform().SetPosition({x, 0, 0});
        auto* box = trigger->AddComponent<engine::BoxCollider>();
        box->SetIsTrigger(true);
        // Reaches 7 units to either side of the middle, so the second trigger still catches the
        // car after it has left its lane.
        box->SetSize({1, 8, 14});
        trigger->AddComponent<game::TrigChangeRot>()->targetRotY = heading;
    };
    // The shipped level's pair: out towards the other lane, then straight on again.
    swerve(30, 65);
    // Heading 90 drives straight along x, while 65 also moves sideways by about 0.47 for each unit
    // forward. Over the 12 units between the triggers that is about 5.6.
    swerve(42, 90);
    const float laneZ = car.transform().position().z;
    // Starts the traffic directly, as this test has no player to set off its trigger.
    car.SetRide();
    for (int frame = 0; frame < 400 && car.transform().position().x < 60; ++frame) Step();
    const float z = car.transform().position().z;
    EXPECT_GT(z, laneZ + 2) << "out of the player's lane, towards the other one";
    EXPECT_LT(z, game::TrackDimensions{}.width * 0.5f - 1) << "still on the road";
    EXPECT_NEAR(car.transform().forward().z, 0, 0.01f) << "driving straight on again";
}

TEST_F(TrackObjectsTest, TheDroneHoversOverThePlayerAndItsBoostSpeedsItUpOnItsWayToTheEnd) {
    Ground(-50, 300);
    GameObject& drone = Place("Objects/Hazards/Drone", {0, 0, 0});
    auto& flyer = *drone.transform().Find("Flyer")->gameObject()->GetComponent<game::EnemyWantKill>();
    PlayerControl& player = SpawnPlayer();
    Step(5);
    EXPECT_NEAR(flyer.transform().position().y, Position(player).y + game::EnemyWantKill::HOVER_HEIGHT, 0.01f);
    const float authored = flyer.speed;
    for (int frame = 0; frame < 600 && flyer.transform().position().x < 92; ++frame) Step();
    // The template's own speed must be below 30, or the next check would pass without any boost.
    EXPECT_LT(authored, 30);
    EXPECT_FLOAT_EQ(flyer.speed, 30) << "through its boost";
}

TEST_F(TrackObjectsTest, TheBlimpDriftsTowardsItsGoalAndTurnsSlowlyTowardsItsHeading) {
    GameObject& blimp = Place("Objects/Scenery/Blimp", {0, 0, 0});
    auto& ship = *blimp.transform().Find("Ship")->gameObject()->GetComponent<game::ContainerMove>();
    const engine::Vector3 from = ship.transform().position();
    Step(50);  // a second
    const engine::Vector3 moved = ship.transform().position() - from;
    const engine::Vector3 toGoal = glm::normalize(ship.TargetPos() - from);
    EXPECT_NEAR(glm::length(moved), ship.speed, 0.05f) << "its speed a second, straight at the goal";
    // A dot product above 0.999 allows less than 3 degrees between the path and the direction to
    // the goal.
    EXPECT_GT(glm::dot(glm::normalize(moved), toGoal), 0.999f);
    const float yaw = ship.transform().eulerAngles().y;
    EXPECT_GT(yaw, 0.01f) << "started turning";
    EXPECT_LT(yaw, ship.targetRot.y) << "but not there yet";
}

TEST_F(TrackObjectsTest, ABombRestsBelowItsTargetAndOnlyAGroundBombGoesOffOnTheGround) {
    struct Case {
        game::HelicopterBombs::BombTipe type;
        bool goesOff;
    };
    for (const Case& c : {Case{game::HelicopterBombs::BombTipe::DRILL, false}, Case{game::HelicopterBombs::BombTipe::GROUND, true}}) {
        SCOPED_TRACE(static_cast<int>(c.type));
        GameObject& ground = Ground(-10, 10);
        GameObject& bomb = Place("Objects/Hazards/Bomb", {0, 6, 0});
        const engine::Ref<GameObject> alive = &bomb;
        auto& falling = *bomb.GetComponent<game::HelicopterBombs>();
        falling.SetType(c.type);
        falling.SetTargetPoint({0, 2, 0});
        Step(20);
        ASSERT_TRUE(alive);
        EXPECT_FALSE(falling.fallActive);
        // The bomb stops on the first frame that takes it past its target. The tolerance is 0.4,
        // which is what 20 units a second cover in one frame.
        EXPECT_NEAR(bomb.transform().position().y, 2.0f, 20 * 0.02f + 1e-3f);
        EXPECT_LT(bomb.transform().position().y, 2);
        // A target far below the road no longer stops the bomb, so only the ground can. The fall
        // has to be switched on again because it ended at the first target.
        falling.SetTargetPoint({0, -100, 0});
        falling.fallActive = true;
        Step(20);
        EXPECT_EQ(!alive, c.goesOff);
        // The drill bomb survives the ground, so it is removed by hand along with the ground; the
        // frame after that lets both go before the next case builds its own.
        if (alive) GameObject::Destroy(alive.Get());
        GameObject::Destroy(&ground);
        Step();
    }
}

TEST_F(TrackObjectsTest, TheContainerDropsOntoTheRoadWhenTheVehicleComesNear) {
    Ground(-50, 300);
    GameObject& container = Place("Objects/Hazards/Container", {40, 0, 0});
    auto& box = *container.transform().Find("Box")->gameObject()->GetComponent<engine::PathFollower>();
    PlayerControl& player = SpawnPlayer();
    Step(5);
    EXPECT_FALSE(box.follow);
    player.ActivateGame();
    DriveTo(player, 30);
    Step();
    EXPECT_TRUE(box.follow);
    // 60 frames give the box 1.2 seconds to come down to road level.
    Step(60);
    EXPECT_NEAR(box.transform().position().y, 0, 0.05f);
}

TEST_F(TrackObjectsTest, AStoneRisesTwoUnitsThenStandsAndADefaultStoneLivesOneSecond) {
    GameObject& stones = Place("Objects/Hazards/Stones", {0, 0, 0});
    auto& stone = *stones.transform().GetChild(0)->gameObject()->GetComponent<game::MovingStones>();
    const float startY = stone.transform().position().y;
    Step(40);
    EXPECT_TRUE(stone.Risen());
    EXPECT_NEAR(stone.transform().position().y, startY + 2, 0.1f);
    const float scale = stone.transform().localScale().x;
    // The scale is checked as a range, from 0.02 * 30 = 0.6 to 0.02 * 60 = 1.2, with a little room
    // for rounding.
    EXPECT_GE(scale, 0.02f * 30 - 1e-4f);
    EXPECT_LE(scale, 0.02f * 60 + 1e-4f);

    GameObject* plain = GameObject::Create("Stone", &level->transform());
    plain->AddComponent<game::MovingStones>();
    const engine::Ref<GameObject> short_lived = plain;
    // The two checks bracket the one second: the stone is still there after 0.96 s and gone after
    // 1.04 s.
    Step(48);
    EXPECT_TRUE(short_lived);
    Step(4);
    EXPECT_FALSE(short_lived);
}

}  // namespace
}  // namespace vehicletest
