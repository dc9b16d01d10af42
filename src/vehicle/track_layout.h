#pragma once
// Where everything of a track goes, worked out from its segments before any object is
// made: the solid ground, the pits under gaps, the dig volumes, the ceilings and the room
// under them, the opponent's path and the finish. Plain data in the track's own space
// (x along the track, y up, z across it), so it can be checked without an engine.

#include <cstddef>
#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "vehicle/track_segment.h"

namespace game {

struct TrackDimensions {
    float width = 10;            // across the track, centred on z = 0
    float groundDepth = 30;      // how far the ground reaches below its surface
    float pitDepth = 7;          // a gap's floor below the surface around it
    float spikeHeight = 1.6f;    // the shortest spike drawn on a pit floor
    float ceilingThickness = 3;
    float pathHeight = 0.05f;    // the opponent's path above the surface (its wheels)
    float pathZ = 2.5f;          // the opponent's lane
    float pathSpacing = 2;       // largest step between two path points
    float finishInset = 6;       // the finish line's distance from the track's end
};

// A block with vertical ends: its top runs straight from (x0, top0) to (x1, top1) and its
// bottom lies `depth` below the top, so sloped blocks join their neighbours without seams.
struct TrackBlock {
    float x0 = 0, x1 = 0;
    float top0 = 0, top1 = 0;
    float depth = 1;
    float z0 = 0, z1 = 0;

    float Length() const { return x1 - x0; }
    bool Sloped() const { return top0 != top1; }
    engine::Vector3 Centre() const;
    engine::Vector3 Size() const { return {x1 - x0, depth, z1 - z0}; }
    // Maps the unit box centred on the origin onto the block (a shear for a slope).
    engine::Matrix4 UnitBoxTransform() const;
    // The same about the block's centre, for a mesh placed at Centre().
    engine::Matrix4 ShapeAboutCentre() const;
};

enum class TrackForm { Car, Plane, Drill };

struct FormSpan {
    float x0 = 0, x1 = 0;
    TrackForm form = TrackForm::Car;
};

struct TrackSpan {
    float x0 = 0, x1 = 0;
};

struct TrackLayout {
    std::vector<TrackSpan> gaps;         // where there is no ground to drive on
    std::vector<TrackBlock> ground;      // solid driving surface, flat or sloped, from a run-in
                                         // before x = 0 to a run-out after the end
    std::vector<TrackBlock> pitFloors;   // solid floor at the bottom of every gap, reaching
                                         // under the walls either side
    std::vector<TrackBlock> spikes;      // the room over each pit floor that the drawn spikes
                                         // fill: it hurts what falls in
    std::vector<TrackBlock> digVolumes;  // mounds to drill through
    std::vector<TrackBlock> ceilings;    // solid rock over ceiling stretches
    std::vector<TrackBlock> skyLimits;   // the room under each ceiling
    std::vector<engine::Vector3> path;   // the opponent's way from start to end
    std::vector<FormSpan> forms;         // the form the opponent shows along x
    float length = 0;                    // from the start line to the end of the last segment
    engine::Vector3 finish{0, 0, 0};     // on the surface, centred across the track

    // The top of the ground at x; none over a gap or off the track.
    std::optional<float> SurfaceAt(float x) const;
    TrackForm FormAt(float x) const;
};

// The most segments and the longest whole track laid out; the game's levels have at most
// 17 segments and 342 of length.
inline constexpr size_t kMaxTrackSegments = 500;
inline constexpr float kMaxTrackLength = 10000;

// std::invalid_argument naming the segment for a track that cannot be raced: no
// segments, more than kMaxTrackSegments or longer than kMaxTrackLength in all, a gap
// first, a last segment that is not flat ground with room for the finish, a slope
// steeper than 45 degrees, a mound lower than 1 or a ceiling under 3 clearance.
TrackLayout LayOutTrack(const std::vector<TrackSegment>& segments, const TrackDimensions& dimensions = {});

}  // namespace game
