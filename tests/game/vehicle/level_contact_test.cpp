// The real vehicle on a real level, driven through the pointer: a plane let go while it
// still touches the ground lands instead of diving into it, and a car or a plane that
// meets a pit's far wall stops at it instead of sinking into it.

#include <algorithm>
#include <string>

#include "engine/ui/ui_components.h"
#include "util/assets.h"
#include "vehicle/track_builder.h"
#include "vehicle_fixture.h"

namespace vehicletest {
namespace {

class LevelContactTest : public VehicleTest {
protected:
    void SetUp() override {
        VehicleTest::SetUp();
        engine::RegisterUiComponents();
    }

    // Level 1 (flat ground, then a gap) with its race started.
    PlayerControl& StartLevel1() {
        track = game::Assets::Create<GameObject>("Levels/Level1");
        auto& player = *track->transform().Find("Player")->gameObject()->GetComponent<PlayerControl>();
        Step();
        player.ActivateGame();
        return player;
    }
    const game::TrackLayout& Layout() const { return track->GetComponentInChildren<game::TrackBuilder>()->Layout(); }
    static float HullHalfLength(const PlayerControl& player) {
        const auto* hull = player.gameObject()->transform().Find("Hull")->gameObject()->GetComponent<engine::BoxCollider>();
        return hull->size().x / 2;
    }

    GameObject* track = nullptr;
};

struct TapCase {
    float drag;      // pixels up from the press
    int heldFrames;  // frames from the drag to the release
};

class TapUpTest : public LevelContactTest, public testing::WithParamInterface<TapCase> {};

// A short flick up takes off, and the plane is let go before it has left the ground
// it took off from.
TEST_P(TapUpTest, APlaneLetGoWhileItStillTouchesTheGroundLandsAsACar) {
    PlayerControl& player = StartLevel1();
    Step(10);
    ASSERT_LT(Position(player).x + 15, Layout().gaps.front().x0) << "the flick must end before the first gap";
    Press();
    Step();
    DragBy(GetParam().drag);
    Step(GetParam().heldFrames);
    ASSERT_EQ(player.Type(), Mode::PLANE);
    Release();
    const float releasedAt = Position(player).x;
    float lowest = Position(player).y;
    for (int frame = 0; frame < 25; ++frame) {
        Step();
        lowest = std::min(lowest, Position(player).y);
    }
    EXPECT_EQ(player.Type(), Mode::CAR);
    EXPECT_EQ(ActiveModel(player), PlayerControl::CAR_MODEL);
    EXPECT_FLOAT_EQ(Pitch(player), 0);
    EXPECT_GT(lowest, kRideHeight - 0.1f) << "the plane dived into the ground";
    EXPECT_NEAR(Position(player).y, kRideHeight, 0.05f);
    EXPECT_GT(Position(player).x - releasedAt, 0.8f * player.carSpeed * 25 * static_cast<float>(kStep));
}

INSTANTIATE_TEST_SUITE_P(Flicks, TapUpTest,
                         testing::Values(TapCase{15, 1}, TapCase{15, 2}, TapCase{75, 1}, TapCase{150, 1},
                                         TapCase{15, 6}),
                         [](const testing::TestParamInfo<TapCase>& param) {
                             return "Drag" + std::to_string(static_cast<int>(param.param.drag)) + "Held" +
                                    std::to_string(param.param.heldFrames);
                         });

TEST_F(LevelContactTest, ACarThatDropsIntoAPitStopsAtItsFarWall) {
    PlayerControl& player = StartLevel1();
    const game::TrackSpan pit = Layout().gaps.front();
    const float halfLength = HullHalfLength(player);
    const float floorTop = *Layout().SurfaceAt(pit.x0 - 1) - game::TrackDimensions{}.pitDepth;

    float farthestNose = 0;
    for (int frame = 0; frame < 400; ++frame) {
        Step();
        if (Position(player).y < -1) farthestNose = std::max(farthestNose, Position(player).x + halfLength);
    }
    EXPECT_LE(farthestNose, pit.x1 + 0.05f) << "the car went into the wall";
    EXPECT_GT(farthestNose, pit.x1 - 0.1f) << "the car stopped short of the wall";
    EXPECT_NEAR(Position(player).y, floorTop + kRideHeight, 0.05f);
    EXPECT_EQ(player.Type(), Mode::CAR);
}

// Dives into the pit, then climbs gently into its far wall: the plane slides up the wall
// and flies on over the edge.
TEST_F(LevelContactTest, APlaneClimbingIntoAPitWallSlidesUpItAndFliesOn) {
    PlayerControl& player = StartLevel1();
    const game::TrackSpan pit = Layout().gaps.front();
    const float surface = *Layout().SurfaceAt(pit.x1 + 1);
    const float halfLength = HullHalfLength(player);
    for (int frame = 0; frame < 200 && Position(player).x < pit.x0 - 2; ++frame) Step();
    ASSERT_GE(Position(player).x, pit.x0 - 2);
    Press();
    Step();
    DragBy(15);
    Step(3);
    DragBy(-45);
    for (int frame = 0; frame < 100 && Position(player).y > surface - 2; ++frame) Step();
    DragBy(40);

    bool metWall = false;
    for (int frame = 0; frame < 150; ++frame) {
        Step();
        // The hull's front, pitched a few degrees up, reaches a little past its half length.
        const float nose = Position(player).x + halfLength + 0.05f;
        if (Position(player).y < surface - kRideHeight) {
            EXPECT_LE(nose, pit.x1 + 0.05f) << "frame " << frame << ": the plane went into the wall";
            metWall = metWall || nose > pit.x1 - 0.1f;
        }
    }
    EXPECT_TRUE(metWall);
    EXPECT_EQ(player.Type(), Mode::PLANE);
    EXPECT_GT(Position(player).x, pit.x1 + 5);
    EXPECT_GT(Position(player).y, surface);
    Release();
}

}  // namespace
}  // namespace vehicletest
