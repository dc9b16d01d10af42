#pragma once
// Camera-facing geometry of the effects: ribbons for lines and trails, square billboards
// for particles. Built on the CPU each frame from the effects' simulated state, so it can
// be checked without a GPU; the renderer draws it all in one call.

#include <cstdint>
#include <vector>

#include "engine/core/math.h"

namespace engine {

// One point along a line or a trail, in world space.
struct RibbonPoint {
    Vector3 position;
    float width;
    Color color;
};

// One particle as drawn, in world space.
struct Billboard {
    Vector3 position;
    float size;
    Color color;
};

struct EffectVertex {
    Vector3 position;
    Color color;
    Vector2 corner;  // -1..1 across a particle (drawn round); 0 on ribbons
};

struct EffectGeometry {
    std::vector<EffectVertex> vertices;
    std::vector<uint32_t> indices;
    void Clear() {
        vertices.clear();
        indices.clear();
    }
};

// A strip through the points, each as wide as its width, turned to face the viewer at
// viewPosition. A loop joins the last point back to the first.
void AppendRibbon(EffectGeometry& out, const std::vector<RibbonPoint>& points, const Vector3& viewPosition,
                  bool loop = false);
// Squares facing the viewer, whose right and up axes are given.
void AppendBillboards(EffectGeometry& out, const std::vector<Billboard>& billboards, const Vector3& viewRight,
                      const Vector3& viewUp);

}  // namespace engine
