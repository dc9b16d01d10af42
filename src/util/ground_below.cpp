#include "util/ground_below.h"

#include <algorithm>
#include <array>
#include <optional>

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_world.h"

namespace game {
namespace {

// How far inside a flat top's edges a point must be to count as above it.
constexpr float kFlatTopInset = 1e-3f;

// The last shared cast: where it went down, when, and what it met first.
struct SharedGroundCast {
    const engine::PhysicsWorld* world = nullptr;
    long long frame = -1;
    size_t colliders = 0;
    uint32_t mask = 0;
    float x = 0;
    float z = 0;
    float top = 0;
    float bottom = 0;
    std::optional<engine::RaycastHit> hit;
};

SharedGroundCast& LastSharedGroundCast() {
    static SharedGroundCast last;
    return last;
}

// Whether the last cast went down this column through the whole of top to bottom, in
// the world as it still is.
bool Covers(const SharedGroundCast& last, const engine::PhysicsWorld& world, uint32_t mask, float x, float z, float top,
            float bottom) {
    return last.world == &world && last.frame == engine::Time::frameCount() && last.colliders == world.colliderCount() &&
           last.mask == mask && last.x == x && last.z == z && top <= last.top && bottom >= last.bottom;
}

// A flat top a cast came down on: its box, and the box's bounds and layer then.
struct FlatTop {
    engine::Ref<engine::Collider> box;
    engine::Bounds bounds;
    int layer = 0;
};
constexpr size_t kKeptFlatTops = 4;

std::array<FlatTop, kKeptFlatTops>& FlatTops() {
    static std::array<FlatTop, kKeptFlatTops> kept;
    return kept;
}

bool UnturnedSolidBox(const engine::Collider& collider) {
    return dynamic_cast<const engine::BoxCollider*>(&collider) && !collider.isTrigger() &&
           collider.transform().rotation() == engine::kIdentityRotation;
}

bool InsideOf(const engine::Bounds& top, float x, float z) {
    return x > top.min().x + kFlatTopInset && x < top.max().x - kFlatTopInset && z > top.min().z + kFlatTopInset &&
           z < top.max().z - kFlatTopInset;
}

// Whether no collider on mask reaches into the column over (x, z) from just above
// height `from` up to `to`.
bool ClearColumn(float x, float z, float from, float to, uint32_t mask) {
    engine::Bounds column;
    column.SetMinMax({x - kFlatTopInset, from + kSameTop, z - kFlatTopInset}, {x + kFlatTopInset, to, z + kFlatTopInset});
    return to <= from + kSameTop ||
           !engine::Physics::AnyBoundsOverlap(column, mask, engine::QueryTriggerInteraction::Ignore);
}

// The first ground below castTop down to castBottom over (at.x, at.z): from a kept
// flat top when nothing else can lie above it, else from a cast.
std::optional<engine::RaycastHit> FirstGroundDown(const engine::Vector3& at, float castTop, float castBottom,
                                                  uint32_t mask) {
    engine::Bounds top;
    if (const engine::Collider* box = KnownFlatTops::Under(at.x, at.z, castBottom, castTop, mask, top);
        box && ClearColumn(at.x, at.z, top.max().y, castTop, mask)) {
        const float height = top.max().y;
        return engine::RaycastHit{{at.x, height, at.z}, {0, 1, 0}, castTop - height, const_cast<engine::Collider*>(box)};
    }
    engine::RaycastHit found;
    if (!engine::Physics::Raycast({at.x, castTop, at.z}, {0, -1, 0}, found, castTop - castBottom, mask,
                                  engine::QueryTriggerInteraction::Ignore)) {
        return std::nullopt;
    }
    KnownFlatTops::Remember(found, at.z);
    return found;
}

}  // namespace

std::optional<engine::Bounds> KnownFlatTops::Remember(const engine::RaycastHit& hit, float z) {
    engine::Collider* ground = hit.collider;
    if (!ground || !UnturnedSolidBox(*ground)) return std::nullopt;
    const engine::Bounds top = ground->bounds();
    if (hit.point.y < top.max().y - kFlatTopInset || !InsideOf(top, hit.point.x, z)) return std::nullopt;
    auto& kept = FlatTops();
    for (const FlatTop& known : kept) {
        if (known.box.Get() == ground) return top;
    }
    // The oldest goes: the road runs on, and the vehicle seldom comes back.
    std::move_backward(kept.begin(), kept.end() - 1, kept.end());
    kept.front() = {ground, top, ground->gameObject()->layer()};
    return top;
}

const engine::Collider* KnownFlatTops::Under(float x, float z, float low, float high, uint32_t layerMask,
                                             engine::Bounds& top) {
    for (const FlatTop& known : FlatTops()) {
        const float height = known.bounds.max().y;
        if (height <= low + kFlatTopInset || height >= high - kFlatTopInset || !InsideOf(known.bounds, x, z)) continue;
        const engine::Collider* box = known.box.Get();
        const bool there = box && box->enabled() && box->gameObject()->activeInHierarchy() &&
                           box->gameObject()->layer() == known.layer &&
                           engine::LayerMask(layerMask).Contains(known.layer) && UnturnedSolidBox(*box);
        if (!there) continue;
        const engine::Bounds now = box->bounds();
        if (now.center != known.bounds.center || now.extents != known.bounds.extents) continue;
        top = known.bounds;
        return box;
    }
    return nullptr;
}

bool RaycastDownFrom(const engine::Vector3& at, float rise, float depth, uint32_t layerMask, engine::RaycastHit& hit) {
    const float top = at.y + rise;
    const float bottom = std::min(top, at.y - depth);
    const engine::PhysicsWorld& world = engine::PhysicsWorld::Current();
    SharedGroundCast& last = LastSharedGroundCast();
    if (!Covers(last, world, layerMask, at.x, at.z, top, bottom)) {
        const float castTop = at.y + std::max(rise, kSharedGroundRise);
        const float castBottom = std::min(bottom, at.y - kSharedGroundDepth);
        last = {&world,  engine::Time::frameCount(), world.colliderCount(), layerMask, at.x, at.z, castTop, castBottom,
                FirstGroundDown(at, castTop, castBottom, layerMask)};
    }
    // The cast it stands for would bring the physics up to date with what moved first;
    // so does a kept answer.
    engine::Physics::SyncTransforms();
    if (!last.hit) return false;
    // What the cast met first below this ray's start is what this ray meets first; what
    // it met above that start this ray may start inside, so it asks on its own.
    if (last.hit->point.y >= top) {
        return engine::Physics::Raycast({at.x, top, at.z}, {0, -1, 0}, hit, top - bottom, layerMask,
                                        engine::QueryTriggerInteraction::Ignore);
    }
    if (last.hit->point.y < bottom) return false;
    hit = *last.hit;
    hit.distance = top - hit.point.y;
    return true;
}

}  // namespace game
