/*
 * Appends indexed triangles for ribbons and billboards to a shared EffectGeometry, so many effects
 * can go out in one draw. Each shape takes the current vertex count as its index base before
 * adding vertices, which keeps its indices right whatever is already there. Nothing is cleared
 * here, so the caller empties the geometry between uses.
 */
#include "engine/render/effect_geometry.h"

namespace engine {
namespace {

uint32_t NextIndex(const EffectGeometry& out) { return static_cast<uint32_t>(out.vertices.size()); }

}  // namespace

void AppendRibbon(EffectGeometry& out, const std::vector<RibbonPoint>& points, const Vector3& viewPosition,
                  bool loop) {
    const size_t count = points.size();
    if (count < 2) return;
    const uint32_t first = NextIndex(out);
    // Serves until a point yields a usable direction, so a strip that starts end-on still has
    // width.
    Vector3 lastSide{0, 1, 0};
    for (size_t i = 0; i < count; ++i) {
        // An open strip's end points stand in for their missing neighbour. With 4 points, point 0
        // uses 3 and 1 on a loop, but 0 and 1 on an open strip.
        const size_t ahead = loop ? (i + 1) % count : std::min(i + 1, count - 1);
        const size_t behind = loop ? (i + count - 1) % count : (i == 0 ? 0 : i - 1);
        const Vector3 along = points[ahead].position - points[behind].position;
        const Vector3 toViewer = viewPosition - points[i].position;
        Vector3 side = glm::cross(along, toViewer);
        // Seen end-on the strip has no width to show; keep the last direction.
        const float length = glm::length(side);
        if (length > 1e-6f) lastSide = side / length;
        const Vector3 offset = lastSide * (points[i].width * 0.5f);
        // A corner of 0 keeps the fragment shader's round fade at full opacity.
        out.vertices.push_back({points[i].position - offset, points[i].color, {0, 0}});
        out.vertices.push_back({points[i].position + offset, points[i].color, {0, 0}});
    }
    const size_t segments = loop ? count : count - 1;
    for (size_t i = 0; i < segments; ++i) {
        // Two vertices per point: with first = 10, segment 1 joins 12 and 13 to 14 and 15. The
        // modulo leads a loop's last segment back to the first pair.
        const uint32_t a = first + static_cast<uint32_t>(i * 2);
        const uint32_t b = first + static_cast<uint32_t>(((i + 1) % count) * 2);
        out.indices.insert(out.indices.end(), {a, a + 1, b + 1, a, b + 1, b});
    }
}

void AppendBillboards(EffectGeometry& out, const std::vector<Billboard>& billboards, const Vector3& viewRight,
                      const Vector3& viewUp) {
    static constexpr Vector2 kCorners[4] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    for (const auto& b : billboards) {
        const uint32_t first = NextIndex(out);
        const float half = b.size * 0.5f;
        for (const auto& corner : kCorners) {
            out.vertices.push_back({b.position + (viewRight * corner.x + viewUp * corner.y) * half, b.color, corner});
        }
        out.indices.insert(out.indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }
}

}  // namespace engine
