// Ray and sphere casts against a world's colliders, filtered one collider at a time by
// layer mask and trigger flag (a body of several shapes may mix layers).

#include <algorithm>
#include <stdexcept>
#include <unordered_map>

#include "engine/physics/collider.h"
#include "engine/physics/internal/cast_walk.h"
#include "engine/physics/internal/world_state.h"
#include "engine/physics/physics_world.h"

namespace engine {
namespace {

// One accepted hit. The fraction runs from 0 at the start of the cast to 1 at its end, and entry
// is borrowed from the world state, so it only serves within the query.
struct Found {
    ColliderEntry* entry;
    btScalar fraction;
    btVector3 point;
    btVector3 normal;
};

// What a query keeps: every hit, or only the nearest (without a list to fill).
struct Findings {
    explicit Findings(bool keepEvery) : keepAll(keepEvery) {}
    bool keepAll;
    bool any = false;
    Found nearest{};
    std::vector<Found> all;

    // Returns the fraction beyond which Bullet need not look any more.
    btScalar Add(const Found& found, btScalar closest) {
        any = true;
        // Returning the old limit keeps the whole length open, so colliders behind this one are
        // still reported.
        if (keepAll) {
            all.push_back(found);
            return closest;
        }
        // There is no comparison with the previous nearest: the returned fraction becomes Bullet's
        // new limit, so a later call brings a closer hit.
        nearest = found;
        return found.fraction;
    }
};

// Filters in two stages. Passes is a cheap test on the broadphase proxy and may let a body of
// mixed shapes through; Accept then decides for the single collider that was hit.
struct QueryFilter {
    uint32_t mask;
    bool triggers;

    bool Passes(const btBroadphaseProxy* proxy) const {
        if ((static_cast<uint32_t>(proxy->m_collisionFilterGroup) & mask) == 0) return false;
        if (triggers) return true;
        // A trigger with an object of its own is left out before its shape is tested.
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        // The tag has to be tested first, because the user pointer is read as a ColliderEntry only
        // under kColliderTag. Other objects go on to Accept.
        return object->getUserIndex() != kColliderTag ||
               !static_cast<const ColliderEntry*>(object->getUserPointer())->collider->isTrigger();
    }
    ColliderEntry* Accept(const btCollisionObject* object, const void* shapeInfo, int childIndex) const {
        // Without shape info there is no child to pick, and -1 tells Resolve so.
        ColliderEntry* entry = WorldState::Resolve(object, shapeInfo ? childIndex : -1);
        // The collider's own layer bit decides here. On layer 3 with mask 8, 8 >> 3 is 1 and the
        // hit stays; with mask 4 the result is 0 and it is dropped.
        if (!entry || !((mask >> entry->layer) & 1u)) return nullptr;
        if (!triggers && entry->collider->isTrigger()) return nullptr;
        return entry;
    }
};

// Gives a unit normal in world space. Bullet may report it in the object's own axes, in which case
// the object's rotation is applied. A zero normal is returned as it is, since normalizing would
// divide by zero.
btVector3 WorldNormal(const btCollisionObject* object, const btVector3& normal, bool inWorldSpace) {
    const btVector3 world = inWorldSpace ? normal : object->getWorldTransform().getBasis() * normal;
    return world.fuzzyZero() ? world : world.normalized();
}

struct RayCollector final : btCollisionWorld::RayResultCallback {
    RayCollector(const QueryFilter& f, const btVector3& from, const btVector3& to, Findings& kept)
        : filter(f), rayFrom(from), rayTo(to), found(kept) {}
    QueryFilter filter;
    btVector3 rayFrom;
    btVector3 rayTo;
    Findings& found;

    bool needsCollision(btBroadphaseProxy* proxy) const override { return filter.Passes(proxy); }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
        const auto* info = result.m_localShapeInfo;
        ColliderEntry* entry = filter.Accept(result.m_collisionObject, info, info ? info->m_triangleIndex : -1);
        // The limit stays as it was, so a rejected collider does not hide those behind it.
        if (!entry) return m_closestHitFraction;
        // Bullet gives a ray hit only as a fraction. From (0,0,0) to (10,0,0), fraction 0.25 puts
        // the point at (2.5,0,0).
        const btVector3 point = rayFrom.lerp(rayTo, result.m_hitFraction);
        const btVector3 normal = WorldNormal(result.m_collisionObject, result.m_hitNormalLocal, normalInWorldSpace);
        // hasHit() in the base class reads this pointer, and Bullet leaves it to the callback to
        // set it.
        m_collisionObject = result.m_collisionObject;
        m_closestHitFraction = found.Add({entry, result.m_hitFraction, point, normal}, m_closestHitFraction);
        return m_closestHitFraction;
    }
};

struct SweepCollector final : btCollisionWorld::ConvexResultCallback {
    SweepCollector(const QueryFilter& f, Findings& kept) : filter(f), found(kept) {}
    QueryFilter filter;
    Findings& found;

    bool needsCollision(btBroadphaseProxy* proxy) const override { return filter.Passes(proxy); }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override {
        // A collider the sphere starts in is no hit.
        if (result.m_hitFraction <= 0) return m_closestHitFraction;
        const auto* info = result.m_localShapeInfo;
        ColliderEntry* entry = filter.Accept(result.m_hitCollisionObject, info, info ? info->m_triangleIndex : -1);
        if (!entry) return m_closestHitFraction;
        const btVector3 normal = WorldNormal(result.m_hitCollisionObject, result.m_hitNormalLocal, normalInWorldSpace);
        // Despite its name, m_hitPointLocal holds a world position for a sweep, so it needs no
        // conversion.
        m_closestHitFraction =
            found.Add({entry, result.m_hitFraction, result.m_hitPointLocal, normal}, m_closestHitFraction);
        return m_closestHitFraction;
    }
};

struct BoundsCollector final : btBroadphaseAabbCallback {
    explicit BoundsCollector(const QueryFilter& f) : filter(f) {}
    QueryFilter filter;
    bool found = false;

    bool process(const btBroadphaseProxy* proxy) override {
        // Once true, the answer stays true and the filter is no longer asked.
        found = found || filter.Passes(proxy);
        return true;
    }
};

// How far a query really needs to reach: an endless ray stops just past the world's
// bounds, which keeps Bullet's fractions precise.
float Reach(WorldState& state, const Ray& ray, float maxDistance) {
    btVector3 low;
    btVector3 high;
    state.broadphase.getBroadphaseAabb(low, high);
    const btVector3 origin = ToBullet(ray.origin);
    btScalar farthest = 0;
    for (int corner = 0; corner < 8; ++corner) {
        // Each bit of corner picks the low or high side of one axis: corner 5 (binary 101) takes
        // high x, low y and high z.
        const btVector3 p((corner & 1) ? high.x() : low.x(), (corner & 2) ? high.y() : low.y(),
                          (corner & 4) ? high.z() : low.z());
        farthest = std::max(farthest, (p - origin).length());
    }
    // With a farthest corner 5 away, an infinite maxDistance becomes 6, while a maxDistance of 2
    // stays 2. The extra unit keeps a collider on the very edge of the bounds within reach.
    return std::min(maxDistance, static_cast<float>(farthest) + 1.0f);
}

// length must be the one the cast was made with: fraction 0.25 of a cast of 40 is a distance of
// 10.
RaycastHit ToHit(const Found& f, float length) {
    return {FromBullet(f.point), FromBullet(f.normal), static_cast<float>(f.fraction) * length, f.entry->collider};
}

// Nearest first, one hit per collider.
std::vector<RaycastHit> ToHits(std::vector<Found>& found, float length) {
    std::sort(found.begin(), found.end(), [](const Found& a, const Found& b) {
        // Equal distances fall back on the collider id, so the order does not depend on how Bullet
        // walked the world.
        return a.fraction != b.fraction ? a.fraction < b.fraction : a.entry->id < b.entry->id;
    });
    std::vector<RaycastHit> hits;
    std::vector<const ColliderEntry*> seen;
    for (const Found& f : found) {
        // A collider can be hit in several places. The list is sorted by now, so the first one met
        // is its nearest and the rest are skipped.
        if (std::find(seen.begin(), seen.end(), f.entry) != seen.end()) continue;
        seen.push_back(f.entry);
        hits.push_back(ToHit(f, length));
    }
    return hits;
}

// Refuses a zero direction and a zero or negative distance. NaN fails both comparisons, so it is
// refused too.
bool UsableRay(const Ray& ray, float maxDistance) {
    return maxDistance > 0 && glm::dot(ray.direction, ray.direction) > 0;
}

void CheckRadius(float radius) {
    // Written as a negation so that NaN throws as well. Zero is allowed and makes Sweep cast a
    // plain ray.
    if (!(radius >= 0)) throw std::invalid_argument("radius: " + std::to_string(radius) + " is negative");
}

}  // namespace

namespace {

bool WithTriggers(const WorldState& state, QueryTriggerInteraction triggers) {
    return triggers == QueryTriggerInteraction::Collide ||
           (triggers == QueryTriggerInteraction::UseGlobal && state.queriesHitTriggers);
}

// Fills `found` and returns the length the fractions are of (0: nothing was cast).
float CastRay(WorldState& state, const Ray& ray, float maxDistance, uint32_t layerMask,
              QueryTriggerInteraction triggers, Findings& found) {
    // found is left empty here, so the callers report no hit and never use the 0 as a length.
    if (!UsableRay(ray, maxDistance)) return 0;
    // Comes before Reach, which measures the broadphase bounds: a collider moved since the last
    // step could otherwise lie beyond the shortened ray.
    state.SyncTransforms();
    const float length = Reach(state, ray, maxDistance);
    const btVector3 from = ToBullet(ray.origin);
    const btVector3 to = ToBullet(ray.GetPoint(length));
    RayCollector collector({layerMask, WithTriggers(state, triggers)}, from, to, found);
    CastRayThroughWorld(state.world, from, to, collector);
    // The shortened length, not maxDistance, is what turns fractions back into distances.
    return length;
}

float Sweep(WorldState& state, const Ray& ray, float radius, float maxDistance, uint32_t layerMask,
            QueryTriggerInteraction triggers, Findings& found) {
    // A sphere without size is handed over before any other work, since CastRay does its own check
    // and sync.
    if (radius == 0) return CastRay(state, ray, maxDistance, layerMask, triggers, found);
    if (!UsableRay(ray, maxDistance)) return 0;
    state.SyncTransforms();
    const float length = Reach(state, ray, maxDistance);
    btSphereShape sphere(radius);
    SweepCollector collector({layerMask, WithTriggers(state, triggers)}, found);
    SweepSphereThroughWorld(state.world, sphere, ToBullet(ray.origin), ToBullet(ray.GetPoint(length)), collector);
    return length;
}

// On a miss, hit keeps whatever the caller had in it.
bool Nearest(const Findings& found, float length, RaycastHit& hit) {
    if (!found.any) return false;
    hit = ToHit(found.nearest, length);
    return true;
}

}  // namespace

bool PhysicsWorld::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, uint32_t layerMask,
                           QueryTriggerInteraction triggers) {
    Findings found(false);
    const float length = CastRay(*state_, ray, maxDistance, layerMask, triggers, found);
    return Nearest(found, length, hit);
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(const Ray& ray, float maxDistance, uint32_t layerMask,
                                                 QueryTriggerInteraction triggers) {
    Findings found(true);
    const float length = CastRay(*state_, ray, maxDistance, layerMask, triggers, found);
    return ToHits(found.all, length);
}

bool PhysicsWorld::SphereCast(const Ray& ray, float radius, RaycastHit& hit, float maxDistance, uint32_t layerMask,
                              QueryTriggerInteraction triggers) {
    CheckRadius(radius);
    Findings found(false);
    const float length = Sweep(*state_, ray, radius, maxDistance, layerMask, triggers, found);
    return Nearest(found, length, hit);
}

int PhysicsWorld::SphereCastNonAlloc(const Ray& ray, float radius, std::span<RaycastHit> results, float maxDistance,
                                     uint32_t layerMask, QueryTriggerInteraction triggers) {
    CheckRadius(radius);
    Findings found(true);
    const float length = Sweep(*state_, ray, radius, maxDistance, layerMask, triggers, found);
    const auto hits = ToHits(found.all, length);
    // Cutting comes after sorting and removing repeats, so a short span receives the nearest
    // colliders. With 5 hits and room for 3, the first 3 are copied and 3 is returned; an empty
    // span gives 0.
    const size_t count = std::min(hits.size(), results.size());
    std::copy_n(hits.begin(), count, results.begin());
    return static_cast<int>(count);
}

// Answers from the broadphase boxes alone, without testing shapes, so a box near a round
// collider's corner can count as overlapping.
bool PhysicsWorld::AnyBoundsOverlap(const Bounds& box, uint32_t layerMask, QueryTriggerInteraction triggers) {
    state_->SyncTransforms();
    BoundsCollector collector({layerMask, WithTriggers(*state_, triggers)});
    state_->broadphase.aabbTest(ToBullet(box.min()), ToBullet(box.max()), collector);
    return collector.found;
}

}  // namespace engine
