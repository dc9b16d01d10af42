#pragma once
// One stretch of a race track as a level template describes it, from left to right along
// +x. Authored as a short array: ["flat", length], ["slope", length, rise] (a negative
// rise goes down), ["gap", length] (a pit to fly over), ["dig", length, height] (a mound
// of earth to drill through) and ["ceiling", length, clearance] (flat ground under a rock
// ceiling that holds a plane level).

#include <string>
#include <tuple>

#include "engine/templates/field_source.h"

namespace game {

enum class TrackSegmentKind { Flat, Slope, Gap, Dig, Ceiling };

struct TrackSegment {
    TrackSegmentKind kind = TrackSegmentKind::Flat;
    float length = 0;
    float value = 0;  // rise of a slope, height of a mound, clearance under a ceiling
};

std::string TrackSegmentKindName(TrackSegmentKind kind);

// The longest segment and the largest rise, height or clearance a template may give: the
// game's levels stay below 50; a hostile length would have the track built from millions
// of pieces.
inline constexpr float kMaxSegmentLength = 1000;
inline constexpr float kMaxSegmentValue = 1000;

// Fails at the value's place in the template for an unknown kind, a wrong element count,
// a length that is not positive or is above kMaxSegmentLength, or a value beyond
// kMaxSegmentValue either way.
void ReadTemplateValue(const engine::FieldSource& source, TrackSegment& out);
inline auto TemplateMembers(TrackSegment& segment) { return std::tie(segment.kind, segment.length, segment.value); }

}  // namespace game
