#pragma once
// The physics of one engine: a Bullet world that the frame loop steps at the fixed time
// step, the colliders and rigid bodies of that engine's scenes, the trigger and contact
// bookkeeping that turns contacts into messages, and the scene queries. Each engine gets
// its own world on first use, so every test starts clean.

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/math.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/physics_types.h"

namespace engine {

class Collider;
class Digest;
class Engine;
class GameObject;
class Rigidbody;
struct WorldState;

class PhysicsWorld {
public:
    // The world of the running engine; made and hooked into its physics step on first use.
    static PhysicsWorld& Current();
    static PhysicsWorld& Of(Engine& engine);
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    Vector3 gravity() const;
    void SetGravity(const Vector3& gravity);
    bool queriesHitTriggers() const;
    void SetQueriesHitTriggers(bool hit);

    // The collision matrix starts as the active layer table's.
    void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
    bool GetIgnoreLayerCollision(int layer1, int layer2) const;
    // Both colliders must be enabled on active objects (std::invalid_argument otherwise).
    // The choice lasts until either collider is disabled. Ignoring a pair that touches
    // ends the touch: triggers report the exit at the next step.
    void IgnoreCollision(Collider& collider1, Collider& collider2, bool ignore = true);
    bool GetIgnoreCollision(const Collider& collider1, const Collider& collider2) const;
    // The object's colliders and rigid body stop moving: the body keeps still and later
    // moves of the transform are not followed.
    void MarkStatic(GameObject& object);

    bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, uint32_t layerMask,
                 QueryTriggerInteraction triggers);
    // Every collider the ray passes, nearest first, one hit each.
    std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance, uint32_t layerMask,
                                       QueryTriggerInteraction triggers);
    // Sweeps a sphere of radius from the ray's origin along it. Colliders that already
    // overlap the sphere at its start are not reported.
    bool SphereCast(const Ray& ray, float radius, RaycastHit& hit, float maxDistance, uint32_t layerMask,
                    QueryTriggerInteraction triggers);
    // Fills results with the nearest hits, at most results.size(); returns how many.
    int SphereCastNonAlloc(const Ray& ray, float radius, std::span<RaycastHit> results, float maxDistance,
                           uint32_t layerMask, QueryTriggerInteraction triggers);
    bool AnyBoundsOverlap(const Bounds& box, uint32_t layerMask, QueryTriggerInteraction triggers);

    // Brings every body and collider to its transform's current pose. Steps and queries
    // do this themselves.
    void SyncTransforms();
    // One physics step: sync, simulate, write bodies back, send the messages.
    void Step(double dt);

    // Adds the pose and velocities of every rigid body, in the order they joined.
    void AddBodiesTo(Digest& digest) const;

    size_t colliderCount() const;
    size_t bodyCount() const;

    // --- used by Collider and Rigidbody ---
    void Add(Collider& collider);
    void Remove(Collider& collider);
    void Rebuild(Collider& collider);
    void Add(Rigidbody& body);
    void Remove(Rigidbody& body);
    void Rebuild(Rigidbody& body);

private:
    PhysicsWorld();
    std::unique_ptr<WorldState> state_;
};

}  // namespace engine
