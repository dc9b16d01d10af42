// Laying out a track from its segments: where ground, pits, dig volumes and ceilings go,
// and which descriptions cannot be raced.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "vehicle/track_layout.h"

namespace {

using game::LayOutTrack;
using game::TrackForm;
using game::TrackSegment;
using game::TrackSegmentKind;

// Checks how LayOutTrack turns a list of segments into ground, gaps, pit floors, mounds, ceilings
// and a finish, and which lists it refuses. The helpers build one segment each; the last number is
// a slope's rise, a mound's height or a ceiling's clearance, and 0 for flats and gaps. Expected x
// values are running sums of the lengths, and expected heights add up the rises. The refused lists
// feed one parameterised test that looks for a piece of text in the exception.
constexpr TrackSegment Flat(float length) { return {TrackSegmentKind::Flat, length, 0}; }
constexpr TrackSegment Slope(float length, float rise) { return {TrackSegmentKind::Slope, length, rise}; }
constexpr TrackSegment Gap(float length) { return {TrackSegmentKind::Gap, length, 0}; }
constexpr TrackSegment Dig(float length, float height) { return {TrackSegmentKind::Dig, length, height}; }
constexpr TrackSegment Ceiling(float length, float clearance) { return {TrackSegmentKind::Ceiling, length, clearance}; }

TEST(TrackLayout, SurfaceFollowsSlopesAndIsMissingOverGaps) {
    // Segments follow each other from x = 0: flat to 20, slope to 30 rising to 5, gap to 38, flat
    // to 48, slope to 58 falling to 3, flat to 78. So x = 25 is halfway up the first slope, at
    // 2.5.
    const auto layout = LayOutTrack({Flat(20), Slope(10, 5), Gap(8), Flat(10), Slope(10, -2), Flat(20)});
    EXPECT_FLOAT_EQ(layout.length, 78);
    EXPECT_FLOAT_EQ(*layout.SurfaceAt(5), 0);
    EXPECT_FLOAT_EQ(*layout.SurfaceAt(25), 2.5f);
    EXPECT_FALSE(layout.SurfaceAt(34).has_value());
    EXPECT_FLOAT_EQ(*layout.SurfaceAt(40), 5);
    EXPECT_FLOAT_EQ(*layout.SurfaceAt(53), 4);
    EXPECT_FLOAT_EQ(*layout.SurfaceAt(-1), 0);  // the run-in before the start
    EXPECT_FLOAT_EQ(*layout.SurfaceAt(100), 3);  // and the run-out after the end
    EXPECT_FALSE(layout.SurfaceAt(78 + 61).has_value());
    ASSERT_EQ(layout.pitFloors.size(), 1u);
    EXPECT_FLOAT_EQ(layout.pitFloors[0].top0, 5 - 7);
    // The floor reaches under both walls, so a vehicle pressed into one still lands.
    EXPECT_LT(layout.pitFloors[0].x0, 30);
    EXPECT_GT(layout.pitFloors[0].x1, 38);
    ASSERT_EQ(layout.gaps.size(), 1u);
    EXPECT_FLOAT_EQ(layout.gaps[0].x0, 30);
    EXPECT_FLOAT_EQ(layout.gaps[0].x1, 38);
    // Every block reaches the same depth below its own top, so neighbours share their ends.
    EXPECT_FLOAT_EQ(layout.ground[2].top1 - layout.ground[2].depth, layout.ground[3].top0 - layout.ground[3].depth);
    // The finish stands 6 units before the end, 78 - 6 = 72, at the height of the last straight, 5
    // - 2 = 3.
    EXPECT_FLOAT_EQ(layout.finish.x, 72);
    EXPECT_FLOAT_EQ(layout.finish.y, 3);
}

TEST(TrackLayout, MoundsAndCeilingsSitOnTheGroundWithTheirRoomAndForms) {
    const auto layout = LayOutTrack({Flat(10), Dig(12, 4), Gap(6), Flat(4), Ceiling(20, 5), Flat(10)});
    ASSERT_EQ(layout.digVolumes.size(), 1u);
    EXPECT_FLOAT_EQ(layout.digVolumes[0].top0 - layout.digVolumes[0].depth, 0);  // on the ground
    EXPECT_FLOAT_EQ(layout.digVolumes[0].top0, 4);
    ASSERT_EQ(layout.ceilings.size(), 1u);
    ASSERT_EQ(layout.skyLimits.size(), 1u);
    // The sky limit fills the room between the ceiling's underside and the ground, so it must
    // start exactly where the ceiling block ends.
    EXPECT_FLOAT_EQ(layout.skyLimits[0].top0, layout.ceilings[0].top0 - layout.ceilings[0].depth);
    EXPECT_FLOAT_EQ(layout.skyLimits[0].top0 - layout.skyLimits[0].depth, 0);
    EXPECT_EQ(layout.FormAt(5), TrackForm::Car);
    // The mound spans x = 10 to 22, the gap 22 to 28 and the ceiling 32 to 52; under the ceiling
    // the form is still the car.
    EXPECT_EQ(layout.FormAt(15), TrackForm::Drill);
    EXPECT_EQ(layout.FormAt(25), TrackForm::Plane);
    EXPECT_EQ(layout.FormAt(40), TrackForm::Car);
}

struct RefusedCase {
    // Becomes part of the test's name, so it must be unique and hold only letters, digits and
    // underscores.
    const char* name;
    std::vector<TrackSegment> segments;
    const char* message;
};

class RefusedTrack : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedTrack, NamesTheSegmentAndTheReason) {
    try {
        LayOutTrack(GetParam().segments);
        // Reached only if nothing was thrown; an exception of another type is not caught here and
        // fails the test too.
        FAIL() << "accepted";
    } catch (const std::invalid_argument& error) {
        EXPECT_NE(std::string(error.what()).find(GetParam().message), std::string::npos) << error.what();
    }
}

// Several cases sit near shapes accepted above: a rise of 5 over 4 units is refused but 5 over 10
// is laid out, and a last straight of 5 is refused where 10 is enough.
INSTANTIATE_TEST_SUITE_P(
    Faults, RefusedTrack,
    ::testing::Values(RefusedCase{"Empty", {}, "at least one segment"},
                      RefusedCase{"GapFirst", {Gap(5), Flat(20)}, "track segment 0 (gap): a track starts on ground"},
                      RefusedCase{"EndsInAGap", {Flat(20), Gap(5)}, "track segment 1 (gap): a track ends on flat"},
                      RefusedCase{"FinishStraightTooShort", {Flat(20), Flat(5)}, "track segment 1 (flat)"},
                      RefusedCase{"TooSteep", {Flat(20), Slope(4, 5), Flat(20)}, "segment 1 (slope): steeper"},
                      RefusedCase{"FlatMound", {Flat(20), Dig(5, 0.5f), Flat(20)}, "segment 1 (dig): a mound"},
                      RefusedCase{"LowCeiling", {Flat(20), Ceiling(5, 2), Flat(20)}, "segment 1 (ceiling)"},
                      RefusedCase{"NoLength", {Flat(20), Flat(0), Flat(20)}, "segment 1 (flat): the length"}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
