/*
 * Fills one mesh with rows of scaled unit shapes at growing depth: pines on the track's far edge,
 * a slab of land with hills, then clouds and mountains. Each row walks along x from before the
 * start to past the finish by random steps. The rows share one SceneryRandom, so an added or
 * removed draw changes what is placed after it. The layout needs at least one ground block, as the
 * first gives the track's width and start height.
 */
#include "vehicle/track_scenery.h"

#include <algorithm>
#include <optional>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/mesh_generators.h"

namespace game {
namespace {

using engine::Color;
using engine::Matrix4;
using engine::Vector3;

// A small generator of the scenery's own, so its look depends only on the seed.
class SceneryRandom {
public:
    // The multiplication wraps and spreads neighbouring seeds apart; the added constant keeps seed
    // 0 from giving state 0, which the shifts in Range could never leave.
    explicit SceneryRandom(uint32_t seed) : state_(seed * 2654435761u + 0x9E3779B9u) {}
    float Range(float from, float to) {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return from + (to - from) * static_cast<float>(state_ & 0xFFFFFF) / static_cast<float>(0xFFFFFF);
    }

private:
    uint32_t state_;
};

constexpr Color kPine{0.13f, 0.42f, 0.2f, 1};

Color Mix(const Color& a, const Color& b) { return {(a.r + b.r) / 2, (a.g + b.g) / 2, (a.b + b.b) / 2, a.a}; }

// Scales first and moves after, so the position is not scaled and a shape one unit in size ends up
// exactly as large as scale.
Matrix4 Placed(const Vector3& position, const Vector3& scale) {
    return glm::scale(glm::translate(Matrix4(1.0f), position), scale);
}

// The margin of 2 keeps whole crowns, 0.9 to each side, out of mounds and ceilings: a block from
// 10 to 20 rules out trees between 8 and 22.
bool Covered(const TrackLayout& layout, float x) {
    const auto over = [x](const TrackBlock& block) { return x > block.x0 - 2 && x < block.x1 + 2; };
    return std::any_of(layout.digVolumes.begin(), layout.digVolumes.end(), over) ||
           std::any_of(layout.ceilings.begin(), layout.ceilings.end(), over);
}

}  // namespace

engine::MeshData BuildTrackScenery(const TrackLayout& layout, const TrackPalette& palette, uint32_t seed) {
    SceneryRandom random(seed);
    const engine::MeshData trunk = engine::MakeCylinder(0.5f, 1, 8);
    const engine::MeshData crown = engine::MakeCone(0.5f, 1, 10);
    const engine::MeshData ball = engine::MakeSphere(0.5f, 14, 10);
    const engine::MeshData peak = engine::MakeCone(0.5f, 1, 16);
    const engine::MeshData box = engine::MakeBox({1, 1, 1});
    engine::MeshData mesh;

    const float halfWidth = (layout.ground.front().z1 - layout.ground.front().z0) / 2;
    // A skipped spot still draws its step, but not its depth, height or leaf shade.
    for (float x = -30; x < layout.length + 50; x += random.Range(4, 9)) {
        const std::optional<float> surface = layout.SurfaceAt(x);
        if (!surface || Covered(layout, x)) continue;
        const float z = halfWidth - random.Range(0.6f, 1.2f);
        const float height = random.Range(2.5f, 4.5f);
        engine::AppendMesh(mesh, trunk, Placed({x, *surface + 0.5f, z}, {0.35f, 1, 0.35f}), {0.45f, 0.3f, 0.18f, 1});
        // Pine green tinted by the level's grass, so the trees also stand out on snow or sand.
        const Color leaves = Shade(Mix(palette.grass, kPine), random.Range(-0.3f, 0));
        engine::AppendMesh(mesh, crown, Placed({x, *surface + 1 + height / 2, z}, {1.8f, height, 1.8f}), leaves);
    }

    // The land behind the track, just below its lowest stretch, reaching to the horizon.
    float lowest = layout.ground.front().top0;
    for (const TrackBlock& block : layout.ground) lowest = std::min({lowest, block.top0, block.top1});
    const float land = lowest - 0.4f;
    // Centred 20 below land and 40 high, the slab has its top exactly at land, and it begins in
    // depth where the track ends.
    engine::AppendMesh(mesh, box, Placed({layout.length / 2, land - 20, halfWidth + 200}, {layout.length + 600, 40, 400}),
                       Shade(palette.grass, -0.12f));
    for (float x = -60; x < layout.length + 100; x += random.Range(18, 32)) {
        // A hill is as high as its radius and its centre lies 4 below the land, so it shows 3
        // (radius 14) to 9 (radius 26) above it.
        const float radius = random.Range(14, 26);
        engine::AppendMesh(mesh, ball, Placed({x, land - 4, random.Range(40, 70)}, {radius * 2, radius, radius * 1.2f}),
                           Shade(palette.grass, random.Range(-0.25f, 0.05f)));
    }
    const float start = layout.ground.front().top0;
    for (float x = -120; x < layout.length + 200; x += random.Range(45, 70)) {
        const float height = random.Range(40, 70);
        const float width = height * random.Range(1.4f, 2.0f);
        const float z = random.Range(230, 280);
        engine::AppendMesh(mesh, peak, Placed({x, start - 10 + height / 2, z}, {width, height, width}),
                           {0.45f, 0.52f, 0.66f, 1});
        // The snow cap is the mountain's own tip: at height 50 and width 80 it spans 36 to 50 and
        // is 22.4 wide, just as the mountain is there. The shift of 4 towards the track lifts it
        // out of the slope it would otherwise coincide with.
        engine::AppendMesh(mesh, peak, Placed({x, start - 10 + height * 0.86f, z - width * 0.05f},
                                              {width * 0.28f, height * 0.28f, width * 0.28f}),
                           {0.96f, 0.97f, 1, 1});
    }
    for (float x = -20; x < layout.length + 60; x += random.Range(30, 55)) {
        const Vector3 centre{x, start + random.Range(22, 34), random.Range(90, 130)};
        for (int puff = 0; puff < 4; ++puff) {
            const float size = random.Range(5, 9);
            const Vector3 offset{static_cast<float>(puff) * 4.5f - 6.75f, random.Range(-1, 1.5f), random.Range(-2, 2)};
            engine::AppendMesh(mesh, ball, Placed(centre + offset, {size * 1.4f, size * 0.8f, size}), {1, 1, 1, 1});
        }
    }
    return mesh;
}

}  // namespace game
