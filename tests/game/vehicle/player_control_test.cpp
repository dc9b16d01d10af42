// The vehicle's forms and how it moves between them on a small test track.

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "engine/render/particle_system.h"
#include "engine/render/trail_renderer.h"
#include "vehicle_fixture.h"

namespace vehicletest {
namespace {

bool Emitting(const std::vector<engine::Ref<engine::TrailRenderer>>& trails) {
    return std::all_of(trails.begin(), trails.end(), [](const auto& trail) { return trail->emitting; });
}
bool Silent(const std::vector<engine::Ref<engine::TrailRenderer>>& trails) {
    return std::none_of(trails.begin(), trails.end(), [](const auto& trail) { return trail->emitting; });
}
bool DrillFxPlaying(const PlayerControl& player) {
    return std::all_of(player._drillFx.begin(), player._drillFx.end(),
                       [](const auto& fx) { return fx->isEmitting(); });
}

TEST_F(VehicleTest, ACarOnTheGroundStaysPutUntilActivatedAndStopsWhenStopped) {
    Ground(-50, 200);
    PlayerControl& player = SpawnPlayer();
    // The speed factor starts at the knock-back time and comes up to 1 at 0.8 a second,
    // whether or not the race has begun.
    Step();
    EXPECT_NEAR(player._forceTimer, player._forcetTime + 0.8f * 0.02f, 1e-4f);
    Step(25);
    EXPECT_NEAR(player._forceTimer, player._forcetTime + 0.8f * 0.52f, 1e-3f);
    Step(50);
    EXPECT_FLOAT_EQ(player._forceTimer, 1);
    const Vector3 parked = Position(player);
    Press();
    Step();
    DragBy(120);
    Step(30);
    EXPECT_NEAR(glm::distance(Position(player), parked), 0, 0.02f);
    EXPECT_EQ(player.Type(), Mode::CAR);
    EXPECT_FALSE(player.HasInput().Value());
    EXPECT_EQ(ActiveModel(player), PlayerControl::CAR_MODEL);
    Release();
    Step();

    player.ActivateGame();
    Step(50);
    EXPECT_NEAR(Position(player).x - parked.x, player.carSpeed * 1.0f, 0.5f);
    EXPECT_EQ(player.Type(), Mode::CAR);
    EXPECT_NEAR(Position(player).y, kRideHeight, 0.05f);

    player.StopGame();
    const Vector3 stopped = Position(player);
    Step(20);
    EXPECT_NEAR(glm::distance(Position(player), stopped), 0, 0.02f);
}

TEST_F(VehicleTest, DraggingUpTakesOffAndAfterAReleaseThePlaneNosesDownAndLandsAsACar) {
    Ground(-50, 300);
    PlayerControl& player = SpawnPlayer();
    Step(5);
    player.ActivateGame();
    Step(5);
    EXPECT_TRUE(Silent(player._planeTrail));
    EXPECT_TRUE(Emitting(player.nitroReady));

    Press();
    Step();
    DragBy(player._maxDirectionMagnitude / 2);
    Step();
    EXPECT_EQ(player.Type(), Mode::PLANE);
    EXPECT_EQ(ActiveModel(player), PlayerControl::PLANE_MODEL);
    EXPECT_TRUE(Emitting(player._planeTrail));
    EXPECT_TRUE(Silent(player._carTrail));
    EXPECT_FALSE(Body(player).useGravity());
    Step(40);
    EXPECT_NEAR(Pitch(player), player.maxDegree / 2, 0.01f);
    EXPECT_GT(Position(player).y, 3);
    EXPECT_TRUE(Silent(player.nitroReady));  // switched off on the way out of car form

    Release();
    Step(52);  // the return runs for one second
    EXPECT_FLOAT_EQ(player.direction.y, -player._maxDirectionMagnitude);
    for (int frame = 0; frame < 300 && player.Type() == Mode::PLANE; ++frame) {
        EXPECT_GE(Pitch(player), -player.maxDegree - 0.01f);
        Step();
    }
    EXPECT_EQ(player.Type(), Mode::CAR);
    Step();
    EXPECT_EQ(ActiveModel(player), PlayerControl::CAR_MODEL);
    EXPECT_TRUE(Emitting(player._carTrail));
    EXPECT_TRUE(Silent(player._planeTrail));
    EXPECT_TRUE(Body(player).useGravity());
    EXPECT_FLOAT_EQ(Pitch(player), 0);
    Step(30);
    EXPECT_NEAR(Position(player).y, kRideHeight, 0.05f);
}

TEST_F(VehicleTest, ThePitchFollowsTheDragAndStopsAtTheLargestAngle) {
    Ground(-50, 300);
    PlayerControl& player = SpawnPlayer({0, 30, 0});  // high enough to dive a while
    player.ActivateGame();
    Press();
    Step();
    struct Case {
        float drag;   // from the press, in longest drags
        float pitch;  // in largest pitches
    };
    const float longest = player._maxDirectionMagnitude;
    float dragged = 0;
    for (const Case& c : {Case{0.2f, 0.2f}, Case{1, 1}, Case{7, 1}, Case{-0.5f, -0.5f}, Case{-7, -1}}) {
        DragBy((c.drag - dragged) * longest);
        dragged = c.drag;
        Step(2);
        EXPECT_EQ(player.Type(), Mode::PLANE);
        EXPECT_NEAR(Pitch(player), c.pitch * player.maxDegree, 1e-3f) << "drag " << c.drag;
    }
    Release();
}

TEST_F(VehicleTest, WithoutALongestDragTheGestureSteersNothingAndTheVehicleStaysSound) {
    Ground(-50, 300);
    PlayerControl& player = SpawnPlayer();
    player.ActivateGame();
    Step();
    Press();
    Step();
    DragBy(100);
    Step(10);
    ASSERT_EQ(player.Type(), Mode::PLANE);
    player._maxDirectionMagnitude = 0;  // as a template that left it out
    Step(10);
    EXPECT_EQ(player.direction, Vector2(0, 0));
    EXPECT_TRUE(std::isfinite(Position(player).x) && std::isfinite(Position(player).y));
    EXPECT_FLOAT_EQ(Pitch(player), 0);
    Release();
}

struct LandingCase {
    const char* gesture;
    std::optional<float> dragAfterClimb;  // moves the held pointer; none releases it
    Mode expected;
    int model;
};

class PlaneMeetingGroundTest : public VehicleTest, public testing::WithParamInterface<LandingCase> {};

TEST_P(PlaneMeetingGroundTest, LandsDigsInOrFliesOnByTheGesture) {
    const LandingCase& c = GetParam();
    Ground(-50, 300);
    Box("Ground", {16, 3, 0}, {1, 6, 6}, false);  // a wall that a climbing plane still meets
    PlayerControl& player = SpawnPlayer();
    TakeOff(player, 30);
    Step(19);
    ASSERT_EQ(player.Type(), Mode::PLANE);
    if (c.dragAfterClimb) {
        DragBy(*c.dragAfterClimb);
    } else {
        Release();
    }
    for (int frame = 0; frame < 200 && player.Type() == Mode::PLANE && Position(player).x < 15.5f; ++frame) Step();
    Step();
    EXPECT_EQ(player.Type(), c.expected);
    EXPECT_EQ(ActiveModel(player), c.model);
}

INSTANTIATE_TEST_SUITE_P(
    Gestures, PlaneMeetingGroundTest,
    testing::Values(LandingCase{"Released", std::nullopt, Mode::CAR, PlayerControl::CAR_MODEL},
                    LandingCase{"HeldDown", -200.0f, Mode::DRILL, PlayerControl::DRILL_MODEL},
                    LandingCase{"HeldUp", 0.0f, Mode::PLANE, PlayerControl::PLANE_MODEL}),
    [](const testing::TestParamInfo<LandingCase>& param) { return std::string(param.param.gesture); });

// Ground with a pit of diggable earth from x = 30 to 50, four deep, on a solid floor.
void BuildPit(VehicleTest& test) {
    test.Ground(-50, 30);
    test.DigVolume(30, 50, 4);
    test.Ground(30, 50, -4);
    test.Ground(50, 300);
}

TEST_F(VehicleTest, DraggingDownOnTheGroundDrillsUntilTheRelease) {
    Ground(-50, 300);
    PlayerControl& player = SpawnPlayer();
    Step(5);
    player.ActivateGame();
    Press();
    Step();
    DragBy(-60);
    Step(10);
    EXPECT_EQ(player.Type(), Mode::DRILL);
    EXPECT_EQ(ActiveModel(player), PlayerControl::DRILL_MODEL);
    EXPECT_FALSE(Body(player).useGravity());
    EXPECT_TRUE(DrillFxPlaying(player));
    EXPECT_TRUE(Silent(player._carTrail));
    EXPECT_NEAR(Pitch(player), -player.maxDegree * 60 / player._maxDirectionMagnitude, 0.01f);

    // Outside a dig volume a drill is a car again as soon as the drag lets go.
    Release();
    Step(2);
    EXPECT_EQ(player.Type(), Mode::CAR);
    EXPECT_EQ(ActiveModel(player), PlayerControl::CAR_MODEL);
    EXPECT_FALSE(DrillFxPlaying(player));
    EXPECT_TRUE(Body(player).useGravity());
}

TEST_F(VehicleTest, APlaneFlyingIntoDiggableEarthDrillsAtOnceAndBurstsOutWhileHeldUp) {
    Ground(-50, 300);
    Box("Water", {16, 2.5f, 0}, {4, 5, 6}, true);  // a mound of earth in the plane's way
    PlayerControl& player = SpawnPlayer();
    TakeOff(player, 30);
    ASSERT_EQ(player.Type(), Mode::PLANE);
    for (int frame = 0; frame < 100 && !player.IsInGround(); ++frame) Step();
    ASSERT_TRUE(player.IsInGround());
    EXPECT_LT(Position(player).x, 14.5f);  // within a step or two of the mound's face
    EXPECT_EQ(player.Type(), Mode::DRILL);
    EXPECT_EQ(ActiveModel(player), PlayerControl::DRILL_MODEL);
    for (int frame = 0; frame < 100 && player.IsInGround(); ++frame) Step();
    EXPECT_EQ(player.Type(), Mode::PLANE);
    Release();
}

struct DigOutCase {
    const char* gesture;
    bool held;
    Mode expected;
    // The crater faces the way out squared to a quarter turn: up after a steep climb,
    // ahead after a shallow one.
    Vector3 craterFacing;
};

class DigOutTest : public VehicleTest, public testing::WithParamInterface<DigOutCase> {};

TEST_P(DigOutTest, ACarFallingIntoDiggableEarthDrillsAndComesOutByTheGesture) {
    BuildPit(*this);
    const GameObject& earth = *engine::GameObject::Find("Water");
    PlayerControl& player = SpawnPlayer({20, kRideHeight, 0});
    Step(5);
    player.ActivateGame();
    for (int frame = 0; frame < 100 && !player.IsInGround(); ++frame) Step();
    Step();
    ASSERT_TRUE(player.IsInGround());
    EXPECT_EQ(player.Type(), Mode::DRILL);
    EXPECT_EQ(ActiveModel(player), PlayerControl::DRILL_MODEL);
    EXPECT_EQ(player.GroundHittedInfo(), &earth.transform());
    EXPECT_TRUE(DrillFxPlaying(player));

    Press();
    Step();
    if (GetParam().held) {
        player.maxDegree = 70;  // steeper than the shipped vehicle climbs, so the exit is steep
        DragBy(player._maxDirectionMagnitude);
    } else {
        Release();  // a tap: the drill noses up by itself
    }
    for (int frame = 0; frame < 200 && player.IsInGround(); ++frame) Step();
    ASSERT_FALSE(player.IsInGround());
    EXPECT_EQ(player.Type(), GetParam().expected);

    const engine::Transform* crater = level->transform().Find("Crater(Clone)");
    ASSERT_NE(crater, nullptr);
    EXPECT_NEAR(crater->position().y, 0, 0.05f);  // on the surface the drill broke through
    EXPECT_GT(crater->position().x, 30);
    EXPECT_NEAR(glm::distance(crater->forward(), GetParam().craterFacing), 0, 1e-3f);
    Release();
}

INSTANTIATE_TEST_SUITE_P(Gestures, DigOutTest,
                         testing::Values(DigOutCase{"Released", false, Mode::CAR, {1, 0, 0}},
                                         DigOutCase{"Held", true, Mode::PLANE, {0, 1, 0}}),
                         [](const testing::TestParamInfo<DigOutCase>& param) {
                             return std::string(param.param.gesture);
                         });

}  // namespace
}  // namespace vehicletest
