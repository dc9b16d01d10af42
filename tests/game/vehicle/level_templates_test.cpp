// The shipped level templates: each of "Levels/Level1" to "Levels/Level8" builds its track,
// the two tutorials hold what they teach, every common level has each kind of stretch,
// and no two tracks are the same.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/resources/resources.h"
#include "engine/spline/path_follower.h"
#include "game/vehicle/track_fixture.h"
#include "opponents/police.h"
#include "util/assets.h"

namespace {

struct Kinds {
    size_t slopes = 0, gaps = 0, digs = 0, ceilings = 0;
};

Kinds Count(const std::vector<game::TrackSegment>& segments) {
    Kinds kinds;
    for (const game::TrackSegment& segment : segments) {
        kinds.slopes += segment.kind == game::TrackSegmentKind::Slope;
        kinds.gaps += segment.kind == game::TrackSegmentKind::Gap;
        kinds.digs += segment.kind == game::TrackSegmentKind::Dig;
        kinds.ceilings += segment.kind == game::TrackSegmentKind::Ceiling;
    }
    return kinds;
}

class LevelTemplatesTest : public trackstest::TrackTest {
protected:
    void SetUp() override {
        TrackTest::SetUp();
        engine::Resources::SetRoot(std::string(TRIFORM_TEST_ASSETS) + "/Resources");
    }

    game::TrackBuilder* Build(int id) {
        auto* level = game::Assets::Create<engine::GameObject>("Levels/Level" + std::to_string(id));
        auto* builder = level->GetComponentInChildren<game::TrackBuilder>();
        EXPECT_TRUE(builder && builder->Built()) << "level " << id;
        return builder;
    }
};

TEST_F(LevelTemplatesTest, TutorialsTeachFlyingThenDrillingAndCanBeLost) {
    const Kinds flying = Count(Build(1)->segments);
    EXPECT_GE(flying.gaps, 1u);
    EXPECT_EQ(flying.digs, 0u);
    const Kinds drilling = Count(Build(2)->segments);
    EXPECT_GE(drilling.digs, 1u);
    // Drilling alone cannot be failed (a mound turns the vehicle into a drill by itself), so
    // the lesson ends in a gap to burst out over.
    EXPECT_GE(drilling.gaps, 1u);
}

TEST_F(LevelTemplatesTest, EveryCommonLevelHasSlopesGapsDigsAndACeilingAndAllTracksDiffer) {
    std::set<std::vector<std::pair<int, float>>> tracks;
    for (int id = 1; id <= 8; ++id) {
        SCOPED_TRACE("level " + std::to_string(id));
        game::TrackBuilder* builder = Build(id);
        ASSERT_NE(builder, nullptr);
        std::vector<std::pair<int, float>> shape;
        for (const auto& segment : builder->segments) shape.emplace_back(static_cast<int>(segment.kind), segment.length);
        EXPECT_TRUE(tracks.insert(shape).second) << "the same track as an earlier level";
        EXPECT_GT(builder->Path()->PointCount(), 10);
        if (id <= 2) continue;
        const Kinds kinds = Count(builder->segments);
        EXPECT_GE(kinds.slopes, 1u);
        EXPECT_GE(kinds.gaps, 1u);
        EXPECT_GE(kinds.digs, 1u);
        EXPECT_GE(kinds.ceilings, 1u);
        EXPECT_FALSE(builder->Layout().skyLimits.empty());
    }
}

}  // namespace

namespace {

// The opponent shows the form of the stretch it is on: a plane over a gap, a drill in a
// mound, a car again on the ground after them.
TEST_F(LevelTemplatesTest, TheOpponentChangesFormAlongTheTrack) {
    auto* level = game::Assets::Create<engine::GameObject>("Levels/Level2");
    auto* opponent = level->transform().Find("Opponent")->gameObject();
    auto* police = opponent->GetComponent<game::Police>();
    const game::TrackLayout& layout = level->GetComponentInChildren<game::TrackBuilder>()->Layout();
    opponent->GetComponent<engine::PathFollower>()->follow = true;
    const auto shownAt = [&](float x) {
        while (opponent->transform().position().x < x) Frames(1, 0.02);
        Frames(1, 0.02);
        for (int form = 0; form < 3; ++form) {
            if (police->canvas[static_cast<size_t>(form)]->activeSelf()) return form;
        }
        return -1;
    };
    constexpr int kCar = 0, kPlane = 1, kDrill = 2;
    const game::TrackBlock& mound = layout.digVolumes.at(0);
    EXPECT_EQ(shownAt(mound.x0 - 5), kCar);
    EXPECT_EQ(shownAt((mound.x0 + mound.x1) / 2), kDrill);
    EXPECT_EQ(shownAt(mound.x1 + 3), kCar);
    const game::TrackSpan& gap = layout.gaps.at(0);
    EXPECT_EQ(shownAt((gap.x0 + gap.x1) / 2), kPlane);
    EXPECT_EQ(shownAt(gap.x1 + 3), kCar);
}

}  // namespace

namespace {

// The finish line is crossed at any height: a plane that flies over the finish gate has
// still crossed it first, so the trigger reaches from the road far up into the sky.
TEST_F(LevelTemplatesTest, TheFinishCatchesARacerAtAnyFlyingHeight) {
    constexpr float kHighFlight = 150;
    for (int id = 1; id <= 8; ++id) {
        SCOPED_TRACE("level " + std::to_string(id));
        auto* level = game::Assets::Create<engine::GameObject>("Levels/Level" + std::to_string(id));
        auto* finish = level->transform().Find("Finish")->gameObject();
        const engine::Vector3 line = finish->transform().position();
        const engine::Bounds reach = finish->GetComponent<engine::BoxCollider>()->bounds();
        for (const float height : {0.5f, 15.0f, 40.0f, kHighFlight}) {
            EXPECT_TRUE(reach.Contains(line + engine::Vector3{0, height, 0})) << "a racer " << height << " up";
        }
    }
}

}  // namespace
