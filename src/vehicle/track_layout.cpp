/*
 * Walks the segments once from x = 0, carrying the position and the surface height from each to
 * the next, and appends the blocks, form spans and path points they call for. Check must run
 * first: the walk divides by segment lengths and relies on the track starting and ending on
 * ground. A gap adds one entry each to gaps, pitFloors and spikes, so equal indices in those lists
 * belong together, which the mesh builder depends on.
 */
#include "vehicle/track_layout.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include <glm/gtc/matrix_transform.hpp>

namespace game {
namespace {

constexpr float kMinMoundHeight = 1;
constexpr float kMinClearance = 3;
constexpr float kRunOut = 60;
// Distance from a joint at which a path point is set on either side of it, less for segments
// shorter than 1.2.
constexpr float kJointStation = 0.3f;
constexpr float kPitFloorOverlap = 3;

[[noreturn]] void Refuse(size_t index, const TrackSegment& segment, const std::string& why) {
    throw std::invalid_argument("track segment " + std::to_string(index) + " (" +
                                TrackSegmentKindName(segment.kind) + "): " + why);
}

void Check(const std::vector<TrackSegment>& segments, const TrackDimensions& dimensions) {
    if (segments.empty()) throw std::invalid_argument("a track needs at least one segment");
    if (segments.size() > kMaxTrackSegments) {
        throw std::invalid_argument("a track has at most " + std::to_string(kMaxTrackSegments) + " segments, not " +
                                    std::to_string(segments.size()));
    }
    float total = 0;
    for (const TrackSegment& segment : segments) total += segment.length;
    if (!(total <= kMaxTrackLength)) {
        throw std::invalid_argument("a track is at most " + std::to_string(static_cast<int>(kMaxTrackLength)) +
                                    " long, this one " + std::to_string(static_cast<long long>(std::ceil(total))));
    }
    for (size_t i = 0; i < segments.size(); ++i) {
        const TrackSegment& segment = segments[i];
        // Later steps divide by the length, both for the path and for the slope of a block.
        if (!(segment.length > 0)) Refuse(i, segment, "the length must be positive");
        switch (segment.kind) {
            case TrackSegmentKind::Slope:
                if (std::abs(segment.value) > segment.length) Refuse(i, segment, "steeper than 45 degrees");
                break;
            case TrackSegmentKind::Dig:
                // The negated comparison also refuses a height that is not a number; the ceiling
                // test does the same.
                if (!(segment.value >= kMinMoundHeight)) Refuse(i, segment, "a mound is at least 1 high");
                break;
            case TrackSegmentKind::Ceiling:
                if (!(segment.value >= kMinClearance)) Refuse(i, segment, "a ceiling leaves at least 3 of room");
                break;
            case TrackSegmentKind::Flat:
            case TrackSegmentKind::Gap: break;
        }
    }
    if (segments.front().kind == TrackSegmentKind::Gap) Refuse(0, segments.front(), "a track starts on ground");
    const TrackSegment& last = segments.back();
    // With the default inset of 6 the last segment must be at least 8 long, which leaves 2 or more
    // of flat ground before the finish.
    if (last.kind != TrackSegmentKind::Flat || last.length < dimensions.finishInset + 2) {
        Refuse(segments.size() - 1, last,
               "a track ends on flat ground at least " + std::to_string(dimensions.finishInset + 2) +
                   " long, where the finish stands");
    }
}

TrackForm FormOf(TrackSegmentKind kind) {
    switch (kind) {
        case TrackSegmentKind::Gap: return TrackForm::Plane;
        case TrackSegmentKind::Dig: return TrackForm::Drill;
        case TrackSegmentKind::Flat:
        case TrackSegmentKind::Slope:
        case TrackSegmentKind::Ceiling: break;
    }
    return TrackForm::Car;
}

// The opponent's height over a stretch at t in 0..1 of it: along the ground, or in an arc
// over a gap that clears its far edge with room to spare.
float PathHeight(const TrackSegment& segment, float surface, float t, const TrackDimensions& dimensions) {
    const float base = surface + dimensions.pathHeight;
    switch (segment.kind) {
        case TrackSegmentKind::Slope: return base + segment.value * t;
        // 4t(1 - t) is 0 at both ends and 1 in the middle, so the arc meets the path on either
        // side. A gap of 12 peaks at 2 + 3 = 5 above the base.
        case TrackSegmentKind::Gap: return base + (2 + 0.25f * segment.length) * 4 * t * (1 - t);
        case TrackSegmentKind::Flat:
        case TrackSegmentKind::Dig:
        case TrackSegmentKind::Ceiling: break;
    }
    return base;
}

}  // namespace

engine::Vector3 TrackBlock::Centre() const {
    // The ends' mean top, less half the depth: a slope from 0 to 4 with depth 30 is centred at 2 -
    // 15 = -13.
    return {(x0 + x1) / 2, (top0 + top1) / 2 - depth / 2, (z0 + z1) / 2};
}

engine::Matrix4 TrackBlock::ShapeAboutCentre() const {
    engine::Matrix4 shear(1.0f);
    // The matrix is indexed by column, then row, so this adds a share of x to y. Scaling is
    // applied first, so x is already in track units: a rise of 4 over 8 gives 0.5 and lifts the
    // right end, at x = 4, by 2.
    shear[0][1] = (top1 - top0) / Length();  // y grows with x along a slope
    return shear * glm::scale(engine::Matrix4(1.0f), Size());
}

engine::Matrix4 TrackBlock::UnitBoxTransform() const {
    return glm::translate(engine::Matrix4(1.0f), Centre()) * ShapeAboutCentre();
}

std::optional<float> TrackLayout::SurfaceAt(float x) const {
    for (const TrackBlock& block : ground) {
        // Both ends count, so the edge of a gap still has the surface of the ground beside it.
        // Where two blocks meet, the first one answers, and their heights agree there.
        if (x >= block.x0 && x <= block.x1) return block.top0 + (block.top1 - block.top0) * (x - block.x0) / block.Length();
    }
    return std::nullopt;
}

TrackForm TrackLayout::FormAt(float x) const {
    for (const FormSpan& span : forms) {
        // The end is left out, so a joint belongs to the span that begins there.
        if (x >= span.x0 && x < span.x1) return span.form;
    }
    return TrackForm::Car;
}

TrackLayout LayOutTrack(const std::vector<TrackSegment>& segments, const TrackDimensions& dimensions) {
    Check(segments, dimensions);
    TrackLayout layout;
    const float z0 = -dimensions.width / 2;
    const float z1 = dimensions.width / 2;
    float x = 0;
    float surface = 0;
    layout.path.push_back({0, surface + dimensions.pathHeight, dimensions.pathZ});

    for (const TrackSegment& segment : segments) {
        const float x1 = x + segment.length;
        const float rise = segment.kind == TrackSegmentKind::Slope ? segment.value : 0.0f;
        if (segment.kind == TrackSegmentKind::Gap) {
            // At surface 0 with the default sizes the floor lies at -7 and is 23 deep, so it ends
            // at -30, level with the bottom of the ground.
            const float floor = surface - dimensions.pitDepth;
            layout.gaps.push_back({x, x1});
            // The floor reaches under the walls either side, so a vehicle pressed into a
            // wall still lands on it.
            layout.pitFloors.push_back({x - kPitFloorOverlap, x1 + kPitFloorOverlap, floor, floor,
                                        dimensions.groundDepth - dimensions.pitDepth, z0, z1});
            // Unlike the floor, the spikes keep to the gap itself; by default they fill the lowest
            // 1.6 of the pit.
            layout.spikes.push_back({x, x1, floor + dimensions.spikeHeight, floor + dimensions.spikeHeight,
                                     dimensions.spikeHeight, z0, z1});
        } else {
            layout.ground.push_back({x, x1, surface, surface + rise, dimensions.groundDepth, z0, z1});
        }
        if (segment.kind == TrackSegmentKind::Dig) {
            // The mound rests on the surface and rises by its value; the ground block under it
            // stays in place.
            layout.digVolumes.push_back({x, x1, surface + segment.value, surface + segment.value, segment.value, z0, z1});
        }
        if (segment.kind == TrackSegmentKind::Ceiling) {
            const float underside = surface + segment.value;
            const float top = underside + dimensions.ceilingThickness;
            layout.ceilings.push_back({x, x1, top, top, dimensions.ceilingThickness, z0, z1});
            // A clearance of 5 over a surface at 0 makes the room reach from 0 to 5 and the rock
            // from 5 to 8.
            layout.skyLimits.push_back({x, x1, underside, underside, segment.value, z0, z1});
        }
        const TrackForm form = FormOf(segment.kind);
        // Neighbours with the same form share one span, so a flat, a slope and a ceiling in a row
        // give a single Car span.
        if (!layout.forms.empty() && layout.forms.back().form == form) {
            layout.forms.back().x1 = x1;
        } else {
            layout.forms.push_back({x, x1, form});
        }

        // Points close either side of each joint keep the curve from cutting under a
        // corner of the ground.
        std::vector<float> stations{std::min(kJointStation, segment.length / 4)};
        // A length of 5 with spacing 2 gives 3 steps, so the points lie at 0.3, 1.67, 3.33, 4.7
        // and 5. The segment's start is not added, as the point before it already stands there.
        const int steps = std::max(1, static_cast<int>(std::ceil(segment.length / dimensions.pathSpacing)));
        for (int i = 1; i < steps; ++i) stations.push_back(segment.length * static_cast<float>(i) / static_cast<float>(steps));
        stations.push_back(segment.length - stations.front());
        stations.push_back(segment.length);
        for (const float along : stations) {
            const float t = along / segment.length;
            layout.path.push_back({x + along, PathHeight(segment, surface, t, dimensions), dimensions.pathZ});
        }
        x = x1;
        // Raised only after the path points are made, because PathHeight adds the slope's rise
        // itself.
        surface += rise;
    }
    layout.length = x;
    layout.finish = {x - dimensions.finishInset, surface, 0};
    // Ground before the start and after the end, so no view of the race shows an edge.
    const float start = layout.ground.front().top0;
    // These two blocks lie outside length and forms: SurfaceAt finds ground on them, while FormAt
    // falls back to Car. The start height is read before the insert, which puts another block at
    // the front.
    layout.ground.insert(layout.ground.begin(), {-kRunOut, 0, start, start, dimensions.groundDepth, z0, z1});
    layout.ground.push_back({x, x + kRunOut, surface, surface, dimensions.groundDepth, z0, z1});
    return layout;
}

}  // namespace game
