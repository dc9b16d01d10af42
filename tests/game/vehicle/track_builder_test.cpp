// A built track in a scene: its colliders are where the layout says and on the layers the
// vehicle reacts to, solid where it drives and triggers where it drills; the opponent's
// path is continuous from start to end; the finish stands on the finish line.

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/physics/collider.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "game/vehicle/track_fixture.h"

namespace {

using engine::Physics;
using engine::QueryTriggerInteraction;
using engine::RaycastHit;
using engine::Vector3;

// Checks a built level from outside, by casting rays, dropping balls and walking the opponent's
// path, and compares what is found with the layout the builder reports. Faulty tracks are built
// from their own JSON and must be refused.
class TrackBuilderTest : public trackstest::TrackTest {
protected:
    // The first thing straight below (x, 60) on the lane the vehicle drives.
    bool Below(float x, RaycastHit& hit, QueryTriggerInteraction triggers) {
        // The ray reaches from y 60 down to -140, past road and pit alike. With triggers ignored
        // it goes through mounds and sky limits to the solid track; with Collide it stops at a
        // mound's top.
        return Physics::Raycast(Vector3{x, 60, -1.5f}, Vector3{0, -1, 0}, hit, 200, engine::kAllLayers, triggers);
    }
};

TEST_F(TrackBuilderTest, DrivingSurfacesAreSolidGroundAndGapsDropToThePitFloor) {
    MakeLevel();
    const game::TrackLayout& layout = Builder()->Layout();
    const int ground = engine::LayerMask::NameToLayer("Ground");
    // The default segments add up to 168, so this takes 112 samples, from x 1 to 167.5.
    for (float x = 1; x < layout.length; x += 1.5f) {
        SCOPED_TRACE("x = " + std::to_string(x));
        RaycastHit hit;
        if (std::any_of(layout.ceilings.begin(), layout.ceilings.end(),
                        [x](const game::TrackBlock& c) { return x >= c.x0 && x <= c.x1; })) {
            continue;  // the rock above is hit first; the room below is checked on its own
        }
        ASSERT_TRUE(Below(x, hit, QueryTriggerInteraction::Ignore));
        EXPECT_EQ(hit.collider->gameObject()->layer(), ground);
        EXPECT_FALSE(hit.collider->isTrigger());
        // SurfaceAt is empty over a gap, and there the ray must land on the pit floor instead.
        // Taking the first floor is enough because the default segments have a single gap.
        const std::optional<float> surface = layout.SurfaceAt(x);
        const bool inPit = !surface;
        EXPECT_NEAR(hit.point.y, inPit ? layout.pitFloors[0].top0 : *surface, 0.01f);
    }
}

TEST_F(TrackBuilderTest, MoundsAreWaterTriggersAndCeilingsAreSolidRockOverASkyLimiter) {
    MakeLevel();
    const game::TrackLayout& layout = Builder()->Layout();
    const game::TrackBlock& mound = layout.digVolumes.at(0);
    RaycastHit hit;
    // Triggers have to count here, or the ray would pass through the mound and report the road
    // beneath it.
    ASSERT_TRUE(Below((mound.x0 + mound.x1) / 2, hit, QueryTriggerInteraction::Collide));
    EXPECT_EQ(hit.collider->gameObject()->layer(), engine::LayerMask::NameToLayer("Water"));
    EXPECT_TRUE(hit.collider->isTrigger());
    EXPECT_NEAR(hit.point.y, mound.top0, 0.01f);
    // Its near part is drawn see-through, so a vehicle drilling inside stays in sight.
    const auto* fronts = Child("Track/Mound Fronts")->GetComponent<engine::MeshRenderer>();
    ASSERT_NE(fronts, nullptr);
    EXPECT_LT(fronts->color.a, 1);
    EXPECT_GT(fronts->color.a, 0);

    const game::TrackBlock& slab = layout.ceilings.at(0);
    const float x = (slab.x0 + slab.x1) / 2;
    // Triggers are ignored this time, so the hit is the first solid thing from above, which has to
    // be the rock.
    ASSERT_TRUE(Below(x, hit, QueryTriggerInteraction::Ignore));
    EXPECT_EQ(hit.collider->gameObject()->name(), "Ceiling 0");
    EXPECT_FALSE(hit.collider->isTrigger());
    // Under the rock: the sky limiter's copy fills the room from the road up, so a
    // vehicle coming along the track at any height enters it where the ceiling begins.
    for (const float height : {1.5f, slab.top0 - slab.depth - 0.2f}) {
        ASSERT_TRUE(Physics::Raycast(Vector3{slab.x0 - 4, height, 0}, Vector3{1, 0, 0}, hit, 50, engine::kAllLayers,
                                     QueryTriggerInteraction::Collide));
        EXPECT_EQ(hit.collider->gameObject()->name(), "Sky Limit 0");
        EXPECT_NEAR(hit.point.x, slab.x0, 0.01f);
    }
    // hit still holds the last ray's collider, the limiter's copy. The authored volume is
    // inactive, so the builder has to switch its copy on.
    EXPECT_TRUE(hit.collider->gameObject()->activeInHierarchy());
    EXPECT_TRUE(hit.collider->isTrigger());
    EXPECT_FALSE(Child("SkyLimiterVolume")->activeSelf());  // the authored one stays a template
}

TEST_F(TrackBuilderTest, ABallDroppedOnTheTrackRestsOnGroundOrInThePit) {
    MakeLevel();
    const game::TrackLayout& layout = Builder()->Layout();
    const game::TrackBlock& pit = layout.pitFloors.at(0);
    const game::TrackSpan& gap = layout.gaps.at(0);
    const float onSlope = layout.ground[2].x0 + 10;
    struct Drop {
        float x;
        float restsAt;
    };
    std::vector<std::pair<engine::GameObject*, float>> balls;
    // One ball each for level ground, a slope and the middle of the gap; restsAt is the height of
    // the surface below the drop.
    for (const Drop& drop : {Drop{10, 0}, Drop{onSlope, *layout.SurfaceAt(onSlope)}, Drop{(gap.x0 + gap.x1) / 2, pit.top0}}) {
        auto* ball = engine::GameObject::Create("Ball");
        ball->transform().SetPosition({drop.x, drop.restsAt + 3, -1.5f});
        ball->AddComponent<engine::SphereCollider>()->SetRadius(0.5f);
        ball->AddComponent<engine::Rigidbody>();
        balls.emplace_back(ball, drop.restsAt);
    }
    // Forty frames of 0.05 s give the balls two seconds to fall and settle.
    Frames(40, 0.05);
    for (const auto& [ball, restsAt] : balls) {
        // On a slope the ball rolls on, but stays on the surface.
        const float x = ball->transform().position().x;
        // The surface is looked up where the ball is now, not where it was dropped, and falls back
        // to the pit floor over a gap. The centre sits a radius of 0.5 above it; on a straight
        // slope of 4 in 20 the vertical distance is about 0.51, well within the tolerance.
        const float surface = layout.SurfaceAt(x).value_or(pit.top0);
        EXPECT_NEAR(ball->transform().position().y, surface + 0.5f, 0.25f) << "dropped onto " << restsAt;
    }
}

TEST_F(TrackBuilderTest, TheOpponentsPathRunsUnbrokenFromStartToEndAndClearsEveryGap) {
    MakeLevel();
    game::TrackBuilder* builder = Builder();
    const game::TrackLayout& layout = builder->Layout();
    engine::SplinePath* path = builder->Path();
    ASSERT_NE(path, nullptr);
    EXPECT_EQ(Child("Opponent")->GetComponent<engine::PathFollower>()->spline.Get(), path);

    constexpr int kSamples = 600;
    Vector3 previous = path->EvaluatePosition(0);
    EXPECT_NEAR(previous.x, 0, 1e-3f);
    for (int i = 1; i <= kSamples; ++i) {
        // The cast keeps the division from being done in integers, which would give 0 for every
        // sample but the last. On a track of 168 an even step would be 0.28, so the limit of 1.5
        // leaves room for climbs but not for a break.
        const Vector3 point = path->EvaluatePosition(static_cast<double>(i) / kSamples);
        EXPECT_LT(glm::distance(point, previous), 1.5f) << "a jump at sample " << i;
        EXPECT_GE(point.x, previous.x - 1e-3f) << "runs back at sample " << i;
        // Over a gap there is no surface to compare with, so the height is checked only where
        // there is ground.
        if (const std::optional<float> surface = layout.SurfaceAt(point.x)) {
            EXPECT_GT(point.y, *surface) << "under the ground at x " << point.x;
        }
        previous = point;
    }
    // After the loop previous holds the last sample, the end of the path.
    EXPECT_NEAR(previous.x, layout.length, 1e-3f);
    EXPECT_EQ(builder->FormAt((layout.gaps[0].x0 + layout.gaps[0].x1) / 2), game::TrackForm::Plane);
}

TEST_F(TrackBuilderTest, TheOpponentFollowsThePathPastTheFinish) {
    MakeLevel();
    const game::TrackLayout& layout = Builder()->Layout();
    EXPECT_NEAR(glm::distance(Child("Finish")->transform().position(), layout.finish), 0, 1e-4f);
    auto* follower = Child("Opponent")->GetComponent<engine::PathFollower>();
    follower->follow = true;
    // 14 is the followSpeed the fixture gives the opponent. A path of 175 would take 12.5 s, or
    // 125 frames of 0.1 s; the extra frame covers rounding.
    const double seconds = Builder()->Path()->Length() / 14.0;
    Frames(static_cast<int>(std::ceil(seconds / 0.1)) + 1);
    EXPECT_TRUE(follower->AtEnd());
    EXPECT_GT(Child("Opponent")->transform().position().x, layout.finish.x);
}

TEST_F(TrackBuilderTest, TheLevelSetsTheOpponentsPaceOrKeepsItsOwn) {
    const struct {
        const char* trackFields;
        // An empty string adds no field, so the opponent keeps the 14 of its own follower; the
        // second case overrides it.
        float speed;
    } cases[] = {{"", 14}, {R"(, "opponentSpeed": 17.5)", 17.5f}};
    for (const auto& c : cases) {
        MakeLevel(trackstest::kMixedSegments, c.trackFields);
        Frames(1);  // the opponent's Police hands its speed on before the first frame
        EXPECT_FLOAT_EQ(Child("Opponent")->GetComponent<engine::PathFollower>()->followSpeed, c.speed)
            << "track fields: " << c.trackFields;
    }
}

TEST_F(TrackBuilderTest, ItDrawsTheTrackAndItsScenery) {
    MakeLevel();
    for (const char* name : {"Track/Track Mesh", "Track/Scenery"}) {
        auto* renderer = Child(name)->GetComponent<engine::MeshRenderer>();
        ASSERT_NE(renderer, nullptr) << name;
        ASSERT_NE(renderer->sharedMesh(), nullptr) << name;
        // A mesh can exist and still be almost empty, so the triangle count is checked as well.
        EXPECT_GT(renderer->sharedMesh()->triangleCount(), 100u) << name;
    }
}

TEST_F(TrackBuilderTest, ACeilingWithoutItsSkyLimiterIsRefused) {
    const std::string json = R"({"components": [{"type": "TrackBuilder", "segments": [["flat", 20], ["ceiling", 10, 5], ["flat", 20]]}]})";
    // The text itself is well formed and must parse; the refusal comes only when the level is
    // instantiated, which is why just that call is expected to throw.
    camerastest::TemplateFromText level(json);
    EXPECT_THROW(level.Instantiate(), std::invalid_argument);
}

TEST_F(TrackBuilderTest, ATrackTooLongInAllIsRefused) {
    // Eleven segments of 1000 each: every one is at the limit for a single segment, so only the
    // check on the total can refuse them.
    std::string segments = R"(["flat", 1000])";
    for (int i = 0; i < 10; ++i) segments += R"(, ["flat", 1000])";
    const std::string json = R"({"components": [{"type": "TrackBuilder", "segments": [)" + segments + "]}]}";
    camerastest::TemplateFromText level(json);
    try {
        level.Instantiate();
        ADD_FAILURE() << "a track of 11000 was built";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "a track is at most 10000 long, this one 11000");
    }
}

TEST_F(TrackBuilderTest, AuthoringFaultsAreReportedAtTheSegment) {
    struct Case {
        const char* segments;
        const char* message;
    };
    // The message starts with a pointer to the fault: /segments/1/0 is the first element of the
    // second segment. In the last case the list holds a string and a number instead of segments,
    // and only the place is checked.
    for (const Case& c : {Case{R"([["flat", 20], ["ramp", 5]])", "/segments/1/0: unknown segment kind \"ramp\""},
                          Case{R"([["slope", 20]])", "/segments/0: a \"slope\" segment has 3 elements, not 2"},
                          Case{R"([["flat", -3]])", "/segments/0/1: a segment's length must be positive"},
                          Case{R"([["flat", 1000000000]])", "/segments/0/1: a segment is at most 1000 long"},
                          Case{R"([["dig", 20, 1e9]])", "/segments/0/2: a segment's value lies within -1000..1000"},
                          Case{R"(["flat", 20])", "/segments/0"}}) {
        const std::string json =
            std::string(R"({"components": [{"type": "TrackBuilder", "segments": )") + c.segments + "}]}";
        try {
            // These faults surface while the text is read, so the constructor alone must throw and
            // nothing is instantiated.
            camerastest::TemplateFromText level(json);
            ADD_FAILURE() << "accepted " << c.segments;
        } catch (const engine::TemplateFault& fault) {
            const std::string text = fault.pointer + ": " + fault.what;
            // A search rather than an exact match, because the pointer may begin with the path
            // that leads to the segments.
            EXPECT_NE(text.find(c.message), std::string::npos) << text;
        }
    }
}

}  // namespace
