/*
 * Turns one segment array of a level template into a TrackSegment, and a segment kind back into
 * its name. Both directions go through a single table, which also says whether a kind takes a
 * third element, so the reader's count check follows from it. Each check reports at the element it
 * concerns, and the reader relies on Fail not returning.
 */
#include "vehicle/track_segment.h"

#include <array>
#include <cmath>
#include <utility>

namespace game {
namespace {

struct KindInfo {
    TrackSegmentKind kind;
    const char* name;
    bool hasValue;
};

// The error text for an unknown kind spells these names out by hand, so a new row needs its name
// added there too.
constexpr std::array<KindInfo, 5> kKinds{{{TrackSegmentKind::Flat, "flat", false},
                                          {TrackSegmentKind::Slope, "slope", true},
                                          {TrackSegmentKind::Gap, "gap", false},
                                          {TrackSegmentKind::Dig, "dig", true},
                                          {TrackSegmentKind::Ceiling, "ceiling", true}}};

}  // namespace

std::string TrackSegmentKindName(TrackSegmentKind kind) {
    for (const KindInfo& info : kKinds) {
        if (info.kind == kind) return info.name;
    }
    // A kind without a row comes out as its number, so the caller still gets a usable text.
    return std::to_string(static_cast<int>(kind));
}

void ReadTemplateValue(const engine::FieldSource& source, TrackSegment& out) {
    const size_t count = source.ArraySize();
    if (count == 0) source.Fail("expected a segment [kind, length, ...]");
    const std::string name = source.Element(0).ReadString();
    const KindInfo* info = nullptr;
    for (const KindInfo& each : kKinds) {
        if (name == each.name) info = &each;
    }
    if (!info) source.Element(0).Fail("unknown segment kind \"" + name + "\" (expected flat, slope, gap, dig or ceiling)");
    const size_t expected = info->hasValue ? 3 : 2;
    if (count != expected) {
        source.Fail("a \"" + name + "\" segment has " + std::to_string(expected) + " elements, not " +
                    std::to_string(count));
    }
    out.kind = info->kind;
    out.length = source.Element(1).ReadFloat();
    // Negated so that NaN, for which every comparison is false, is refused along with zero and
    // negatives.
    if (!(out.length > 0)) source.Element(1).Fail("a segment's length must be positive");
    if (out.length > kMaxSegmentLength) {
        source.Element(1).Fail("a segment is at most " + std::to_string(static_cast<int>(kMaxSegmentLength)) + " long");
    }
    out.value = info->hasValue ? source.Element(2).ReadFloat() : 0.0f;
    // A kind without a value got 0 just above and passes, so element 2 is touched only where the
    // count check proved it exists. NaN fails here as well.
    if (!(std::abs(out.value) <= kMaxSegmentValue)) {
        source.Element(2).Fail("a segment's value lies within -" + std::to_string(static_cast<int>(kMaxSegmentValue)) +
                               ".." + std::to_string(static_cast<int>(kMaxSegmentValue)));
    }
}

}  // namespace game
