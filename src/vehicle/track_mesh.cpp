#include "vehicle/track_mesh.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/mesh_generators.h"

namespace game {
namespace {

constexpr float kGrassDepth = 0.5f;
constexpr float kRoadHalfWidth = 3.6f;
constexpr float kLineWidth = 0.3f;
// The road lies on the grass and its edge lines on the road, each layer on the one below
// rather than sunk into it: faces of two colours in one plane flicker where they overlap.
constexpr float kRoadThickness = 0.03f;
constexpr float kLineThickness = 0.02f;

using engine::Color;
using engine::Matrix4;
using engine::MeshData;
using engine::Vector3;

class MeshWriter {
public:
    MeshWriter()
        : box_(engine::MakeBox({1, 1, 1})), cone_(engine::MakeCone(0.5f, 1, 10)), cylinder_(engine::MakeCylinder(0.5f, 1, 24)) {}

    void Block(const TrackBlock& block, const Color& color) {
        engine::AppendMesh(mesh_, box_, block.UnitBoxTransform(), color);
    }
    // A cone standing on (or, pointing down, hanging from) a point.
    void Cone(const Vector3& base, float radius, float height, bool pointingDown, const Color& color) {
        Matrix4 transform = glm::translate(Matrix4(1.0f), base + Vector3{0, pointingDown ? -height / 2 : height / 2, 0});
        if (pointingDown) transform = glm::rotate(transform, glm::pi<float>(), Vector3{1, 0, 0});
        engine::AppendMesh(mesh_, cone_, glm::scale(transform, Vector3{radius * 2, height, radius * 2}), color);
    }
    // A cylinder lying across the track (its axis along z), scaled to size.
    void Cylinder(const Vector3& centre, const Vector3& size, const Color& color) {
        Matrix4 transform = glm::translate(Matrix4(1.0f), centre);
        transform = glm::scale(transform, size);
        transform = glm::rotate(transform, glm::half_pi<float>(), Vector3{1, 0, 0});
        engine::AppendMesh(mesh_, cylinder_, transform, color);
    }
    MeshData Take() { return std::move(mesh_); }

private:
    MeshData box_;
    MeshData cone_;
    MeshData cylinder_;
    MeshData mesh_;
};

// A thinner block along the same top line, raised by lift and cut to z0..z1.
TrackBlock Layer(const TrackBlock& block, float lift, float depth, float z0, float z1) {
    TrackBlock layer = block;
    layer.top0 += lift;
    layer.top1 += lift;
    layer.depth = depth;
    layer.z0 = z0;
    layer.z1 = z1;
    return layer;
}

void Ground(MeshWriter& out, const TrackBlock& block, const TrackPalette& palette) {
    // Soil, darker deep down where the bedrock begins.
    constexpr float kBedrock = 14;
    const float soilDepth = std::min(kBedrock, block.depth) - kGrassDepth;
    out.Block(Layer(block, -kGrassDepth, soilDepth, block.z0, block.z1), palette.soil);
    if (block.depth > kBedrock) {
        out.Block(Layer(block, -kBedrock, block.depth - kBedrock, block.z0, block.z1), Shade(palette.soil, -0.3f));
    }
    out.Block(Layer(block, 0, kGrassDepth, block.z0, block.z1), palette.grass);
    out.Block(Layer(block, kRoadThickness, kRoadThickness, -kRoadHalfWidth, kRoadHalfWidth), palette.road);
    for (float side : {-1.0f, 1.0f}) {
        const float inner = side * (kRoadHalfWidth - kLineWidth);
        const float outer = side * kRoadHalfWidth;
        out.Block(Layer(block, kRoadThickness + kLineThickness, kLineThickness, std::min(inner, outer),
                        std::max(inner, outer)),
                  palette.line);
    }
    // Strata on the face towards the camera.
    struct Stratum {
        float below, thickness, shade;
    };
    for (const Stratum& stratum : {Stratum{2.2f, 0.6f, -0.12f}, Stratum{5.5f, 1.2f, -0.2f}, Stratum{10, 0.8f, -0.08f}}) {
        if (stratum.below + stratum.thickness > block.depth) continue;
        out.Block(Layer(block, -stratum.below, stratum.thickness, block.z0 - 0.05f, block.z0),
                  Shade(palette.soil, stratum.shade));
    }
}

void Pit(MeshWriter& out, const TrackBlock& floor, const TrackSpan& gap, const TrackPalette& palette) {
    // The floor is drawn across the gap only: the part its collider has under the walls
    // would share the walls' faces.
    TrackBlock shown = floor;
    shown.x0 = gap.x0;
    shown.x1 = gap.x1;
    out.Block(shown, Shade(palette.rock, -0.15f));
    const float width = gap.x1 - gap.x0;
    const int count = std::max(1, static_cast<int>(width / 2.5f));
    for (int i = 0; i < count; ++i) {
        const float x = gap.x0 + width * (static_cast<float>(i) + 0.5f) / static_cast<float>(count);
        const float z = (i % 2 == 0) ? -2.0f : 1.5f;
        out.Cone({x, floor.top0, z}, 0.7f, 1.6f + 0.5f * static_cast<float>(i % 3), false, palette.rock);
    }
}

// How far across the track a mound is drawn see-through: the near part, past the
// opponent's lane, so both vehicles stay in sight while they drill through it.
float SeeThroughEdge(const TrackLayout& layout, const TrackBlock& mound) {
    constexpr float kLaneHalfWidth = 1.5f;
    constexpr float kBackWall = 0.5f;
    const float lane = layout.path.empty() ? 0.0f : layout.path.front().z;
    return std::clamp(lane + kLaneHalfWidth, mound.z0, mound.z1 - kBackWall);
}

// The opaque part of a mound: the back wall of earth, the grass on top and its crown.
void MoundBack(MeshWriter& out, const TrackBlock& mound, float edge, const TrackPalette& palette) {
    out.Block(Layer(mound, -0.4f, mound.depth - 0.4f, edge, mound.z1), palette.earth);
    out.Block(Layer(mound, 0, 0.4f, mound.z0, mound.z1), palette.grass);
    // A rounded grassy crown over the back wall, whose face hides its lower half.
    const Vector3 top{(mound.x0 + mound.x1) / 2, mound.top0, (edge + mound.z1) / 2};
    out.Cylinder(top, {mound.Length(), std::min(2.4f, mound.depth), mound.z1 - edge - 0.2f}, palette.grass);
}

// The see-through part of a mound: the earth in front of the back wall, with darker
// clods on the face towards the camera in a loose grid.
void MoundFront(MeshWriter& out, const TrackBlock& mound, float edge, const TrackPalette& palette) {
    out.Block(Layer(mound, -0.4f, mound.depth - 0.4f, mound.z0, edge), palette.earth);
    for (float y = 0.8f; y + 0.6f < mound.depth - 0.4f; y += 1.7f) {
        for (float x = mound.x0 + 0.9f; x + 0.8f < mound.x1; x += 2.3f) {
            const float jitter = std::fmod(x * 0.37f + y * 0.61f, 0.8f);
            const float bottom = mound.top0 - mound.depth + y;
            TrackBlock clod{x + jitter, x + jitter + 0.7f, bottom + 0.5f, bottom + 0.5f, 0.5f, mound.z0 - 0.06f, mound.z0};
            out.Block(clod, Shade(palette.earth, -0.18f));
        }
    }
}

void Ceiling(MeshWriter& out, const TrackBlock& slab, const TrackPalette& palette) {
    out.Block(slab, palette.rock);
    out.Block(Layer(slab, -slab.depth + 0.3f, 0.3f, slab.z0 - 0.05f, slab.z0), Shade(palette.rock, -0.15f));
    const float underside = slab.top0 - slab.depth;
    for (float x = slab.x0 + 1.2f; x < slab.x1 - 0.5f; x += 2.6f) {
        const float length = 0.8f + std::fmod(x * 0.73f, 1.0f);
        out.Cone({x, underside, slab.z1 - 1.5f}, 0.45f, length, true, Shade(palette.rock, -0.1f));
    }
}

void FinishGate(MeshWriter& out, const TrackLayout& layout, float halfWidth) {
    const Vector3 at = layout.finish;
    constexpr float kPostHeight = 9;
    const Color post{0.92f, 0.92f, 0.95f, 1};
    for (float side : {-1.0f, 1.0f}) {
        const float z = side * (halfWidth + 0.4f);
        out.Block({at.x - 0.3f, at.x + 0.3f, at.y + kPostHeight, at.y + kPostHeight, kPostHeight, z - 0.3f, z + 0.3f}, post);
    }
    // The banner between the posts: two rows of black and white squares.
    constexpr int kSquares = 12;
    const float size = (2 * halfWidth + 0.2f) / kSquares;
    for (int row = 0; row < 2; ++row) {
        for (int i = 0; i < kSquares; ++i) {
            const float z = -halfWidth - 0.1f + size * static_cast<float>(i);
            const float top = at.y + kPostHeight - size * static_cast<float>(row);
            const bool dark = (i + row) % 2 == 0;
            out.Block({at.x - 0.2f, at.x + 0.2f, top, top, size, z, z + size},
                      dark ? Color{0.08f, 0.08f, 0.1f, 1} : Color{1, 1, 1, 1});
        }
    }
    // The line on the road, over its edge lines.
    const float lineTop = at.y + kRoadThickness + 2 * kLineThickness;
    out.Block({at.x - 0.5f, at.x + 0.5f, lineTop, lineTop, kLineThickness, -kRoadHalfWidth, kRoadHalfWidth},
              Color{1, 1, 1, 1});
}

}  // namespace

Color Shade(const Color& color, float amount) {
    const auto mix = [amount](float channel) {
        return amount >= 0 ? channel + (1 - channel) * amount : channel * (1 + amount);
    };
    return {mix(color.r), mix(color.g), mix(color.b), color.a};
}

MeshData BuildTrackMesh(const TrackLayout& layout, const TrackPalette& palette, bool finishGate) {
    MeshWriter out;
    for (const TrackBlock& block : layout.ground) Ground(out, block, palette);
    for (size_t i = 0; i < layout.pitFloors.size(); ++i) Pit(out, layout.pitFloors[i], layout.gaps[i], palette);
    for (const TrackBlock& mound : layout.digVolumes) MoundBack(out, mound, SeeThroughEdge(layout, mound), palette);
    for (const TrackBlock& slab : layout.ceilings) Ceiling(out, slab, palette);
    const float halfWidth = layout.ground.empty() ? 5.0f : (layout.ground.front().z1 - layout.ground.front().z0) / 2;
    if (finishGate) FinishGate(out, layout, halfWidth);
    return out.Take();
}

MeshData BuildMoundFronts(const TrackLayout& layout, const TrackPalette& palette) {
    MeshWriter out;
    for (const TrackBlock& mound : layout.digVolumes) MoundFront(out, mound, SeeThroughEdge(layout, mound), palette);
    return out.Take();
}

}  // namespace game
