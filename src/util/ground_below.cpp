#include "util/ground_below.h"

#include <algorithm>
#include <optional>

#include "engine/core/time.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_world.h"

namespace game {
namespace {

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

}  // namespace

bool RaycastDownFrom(const engine::Vector3& at, float rise, float depth, uint32_t layerMask, engine::RaycastHit& hit) {
    const float top = at.y + rise;
    const float bottom = std::min(top, at.y - depth);
    const engine::PhysicsWorld& world = engine::PhysicsWorld::Current();
    SharedGroundCast& last = LastSharedGroundCast();
    if (!Covers(last, world, layerMask, at.x, at.z, top, bottom)) {
        const float castTop = at.y + std::max(rise, kSharedGroundRise);
        const float castBottom = std::min(bottom, at.y - kSharedGroundDepth);
        engine::RaycastHit found;
        const bool any = engine::Physics::Raycast({at.x, castTop, at.z}, {0, -1, 0}, found, castTop - castBottom,
                                                  layerMask, engine::QueryTriggerInteraction::Ignore);
        last = {&world, engine::Time::frameCount(), world.colliderCount(), layerMask, at.x, at.z, castTop, castBottom,
                any ? std::optional<engine::RaycastHit>(found) : std::nullopt};
    }
    // The cast it stands for would bring the physics up to date with what moved first;
    // so does a kept answer, and the world goes on exactly as it would have.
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
