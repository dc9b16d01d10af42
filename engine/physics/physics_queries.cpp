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

struct Found {
    ColliderEntry* entry;
    btScalar fraction;
    btVector3 point;
    btVector3 normal;
};

struct QueryFilter {
    uint32_t mask;
    bool triggers;

    bool Passes(const btBroadphaseProxy* proxy) const {
        if ((static_cast<uint32_t>(proxy->m_collisionFilterGroup) & mask) == 0) return false;
        if (triggers) return true;
        // A trigger with an object of its own is left out before its shape is tested.
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        return object->getUserIndex() != kColliderTag ||
               !static_cast<const ColliderEntry*>(object->getUserPointer())->collider->isTrigger();
    }
    ColliderEntry* Accept(const btCollisionObject* object, const void* shapeInfo, int childIndex) const {
        ColliderEntry* entry = WorldState::Resolve(object, shapeInfo ? childIndex : -1);
        if (!entry || !((mask >> entry->layer) & 1u)) return nullptr;
        if (!triggers && entry->collider->isTrigger()) return nullptr;
        return entry;
    }
};

btVector3 WorldNormal(const btCollisionObject* object, const btVector3& normal, bool inWorldSpace) {
    const btVector3 world = inWorldSpace ? normal : object->getWorldTransform().getBasis() * normal;
    return world.fuzzyZero() ? world : world.normalized();
}

struct RayCollector final : btCollisionWorld::RayResultCallback {
    RayCollector(const QueryFilter& f, const btVector3& from, const btVector3& to, bool all)
        : filter(f), rayFrom(from), rayTo(to), keepAll(all) {}
    QueryFilter filter;
    btVector3 rayFrom;
    btVector3 rayTo;
    bool keepAll;
    std::vector<Found> found;

    bool needsCollision(btBroadphaseProxy* proxy) const override { return filter.Passes(proxy); }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
        const auto* info = result.m_localShapeInfo;
        ColliderEntry* entry = filter.Accept(result.m_collisionObject, info, info ? info->m_triangleIndex : -1);
        if (!entry) return m_closestHitFraction;
        const btVector3 point = rayFrom.lerp(rayTo, result.m_hitFraction);
        const btVector3 normal = WorldNormal(result.m_collisionObject, result.m_hitNormalLocal, normalInWorldSpace);
        m_collisionObject = result.m_collisionObject;
        if (keepAll) {
            found.push_back({entry, result.m_hitFraction, point, normal});
            return m_closestHitFraction;
        }
        found.assign(1, {entry, result.m_hitFraction, point, normal});
        m_closestHitFraction = result.m_hitFraction;
        return result.m_hitFraction;
    }
};

struct SweepCollector final : btCollisionWorld::ConvexResultCallback {
    SweepCollector(const QueryFilter& f, bool all) : filter(f), keepAll(all) {}
    QueryFilter filter;
    bool keepAll;
    std::vector<Found> found;

    bool needsCollision(btBroadphaseProxy* proxy) const override { return filter.Passes(proxy); }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override {
        // A collider the sphere starts in is no hit.
        if (result.m_hitFraction <= 0) return m_closestHitFraction;
        const auto* info = result.m_localShapeInfo;
        ColliderEntry* entry = filter.Accept(result.m_hitCollisionObject, info, info ? info->m_triangleIndex : -1);
        if (!entry) return m_closestHitFraction;
        const btVector3 normal = WorldNormal(result.m_hitCollisionObject, result.m_hitNormalLocal, normalInWorldSpace);
        if (keepAll) {
            found.push_back({entry, result.m_hitFraction, result.m_hitPointLocal, normal});
            return m_closestHitFraction;
        }
        found.assign(1, {entry, result.m_hitFraction, result.m_hitPointLocal, normal});
        m_closestHitFraction = result.m_hitFraction;
        return result.m_hitFraction;
    }
};

struct BoundsCollector final : btBroadphaseAabbCallback {
    explicit BoundsCollector(const QueryFilter& f) : filter(f) {}
    QueryFilter filter;
    bool found = false;

    bool process(const btBroadphaseProxy* proxy) override {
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
        const btVector3 p((corner & 1) ? high.x() : low.x(), (corner & 2) ? high.y() : low.y(),
                          (corner & 4) ? high.z() : low.z());
        farthest = std::max(farthest, (p - origin).length());
    }
    return std::min(maxDistance, static_cast<float>(farthest) + 1.0f);
}

// Nearest first, one hit per collider.
std::vector<RaycastHit> ToHits(std::vector<Found>& found, float length) {
    std::sort(found.begin(), found.end(), [](const Found& a, const Found& b) {
        return a.fraction != b.fraction ? a.fraction < b.fraction : a.entry->id < b.entry->id;
    });
    std::vector<RaycastHit> hits;
    std::vector<const ColliderEntry*> seen;
    for (const Found& f : found) {
        if (std::find(seen.begin(), seen.end(), f.entry) != seen.end()) continue;
        seen.push_back(f.entry);
        hits.push_back({FromBullet(f.point), FromBullet(f.normal), static_cast<float>(f.fraction) * length,
                        f.entry->collider});
    }
    return hits;
}

bool UsableRay(const Ray& ray, float maxDistance) {
    return maxDistance > 0 && glm::dot(ray.direction, ray.direction) > 0;
}

void CheckRadius(float radius) {
    if (!(radius >= 0)) throw std::invalid_argument("radius: " + std::to_string(radius) + " is negative");
}

}  // namespace

namespace {

bool WithTriggers(const WorldState& state, QueryTriggerInteraction triggers) {
    return triggers == QueryTriggerInteraction::Collide ||
           (triggers == QueryTriggerInteraction::UseGlobal && state.queriesHitTriggers);
}

std::vector<RaycastHit> CastRay(WorldState& state, const Ray& ray, float maxDistance, uint32_t layerMask,
                                QueryTriggerInteraction triggers, bool all) {
    if (!UsableRay(ray, maxDistance)) return {};
    state.SyncTransforms();
    const float length = Reach(state, ray, maxDistance);
    const btVector3 from = ToBullet(ray.origin);
    const btVector3 to = ToBullet(ray.GetPoint(length));
    RayCollector collector({layerMask, WithTriggers(state, triggers)}, from, to, all);
    CastRayThroughWorld(state.world, from, to, collector);
    return ToHits(collector.found, length);
}

std::vector<RaycastHit> Sweep(WorldState& state, const Ray& ray, float radius, float maxDistance, uint32_t layerMask,
                              QueryTriggerInteraction triggers, bool all) {
    if (radius == 0) return CastRay(state, ray, maxDistance, layerMask, triggers, all);
    if (!UsableRay(ray, maxDistance)) return {};
    state.SyncTransforms();
    const float length = Reach(state, ray, maxDistance);
    btSphereShape sphere(radius);
    SweepCollector collector({layerMask, WithTriggers(state, triggers)}, all);
    SweepSphereThroughWorld(state.world, sphere, ToBullet(ray.origin), ToBullet(ray.GetPoint(length)), collector);
    return ToHits(collector.found, length);
}

bool First(const std::vector<RaycastHit>& hits, RaycastHit& hit) {
    if (hits.empty()) return false;
    hit = hits.front();
    return true;
}

}  // namespace

bool PhysicsWorld::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, uint32_t layerMask,
                           QueryTriggerInteraction triggers) {
    return First(CastRay(*state_, ray, maxDistance, layerMask, triggers, false), hit);
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(const Ray& ray, float maxDistance, uint32_t layerMask,
                                                 QueryTriggerInteraction triggers) {
    return CastRay(*state_, ray, maxDistance, layerMask, triggers, true);
}

bool PhysicsWorld::SphereCast(const Ray& ray, float radius, RaycastHit& hit, float maxDistance, uint32_t layerMask,
                              QueryTriggerInteraction triggers) {
    CheckRadius(radius);
    return First(Sweep(*state_, ray, radius, maxDistance, layerMask, triggers, false), hit);
}

int PhysicsWorld::SphereCastNonAlloc(const Ray& ray, float radius, std::span<RaycastHit> results, float maxDistance,
                                     uint32_t layerMask, QueryTriggerInteraction triggers) {
    CheckRadius(radius);
    const auto hits = Sweep(*state_, ray, radius, maxDistance, layerMask, triggers, true);
    const size_t count = std::min(hits.size(), results.size());
    std::copy_n(hits.begin(), count, results.begin());
    return static_cast<int>(count);
}

bool PhysicsWorld::AnyBoundsOverlap(const Bounds& box, uint32_t layerMask, QueryTriggerInteraction triggers) {
    state_->SyncTransforms();
    BoundsCollector collector({layerMask, WithTriggers(*state_, triggers)});
    state_->broadphase.aabbTest(ToBullet(box.min()), ToBullet(box.max()), collector);
    return collector.found;
}

}  // namespace engine
