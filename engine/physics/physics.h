#pragma once
// The scene-wide physics calls of the running engine, in the form game code uses them:
// Physics::Raycast(origin, direction, hit, 5, mask). Each forwards to the current
// engine's PhysicsWorld.

#include <cstdint>
#include <span>
#include <vector>

#include "engine/physics/layer_mask.h"
#include "engine/physics/physics_types.h"

namespace engine {

class Collider;
class GameObject;

class Physics {
public:
    static Vector3 gravity();
    static void SetGravity(const Vector3& gravity);
    // Whether queries report trigger volumes when asked with UseGlobal; true at start.
    static bool queriesHitTriggers();
    static void SetQueriesHitTriggers(bool hit);

    static bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance = kInfinity,
                        uint32_t layerMask = kDefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit,
                        float maxDistance = kInfinity, uint32_t layerMask = kDefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = kInfinity,
                        uint32_t layerMask = kDefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = kInfinity,
                                              uint32_t layerMask = kDefaultRaycastLayers,
                                              QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit& hit,
                           float maxDistance = kInfinity, uint32_t layerMask = kDefaultRaycastLayers,
                           QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static int SphereCastNonAlloc(const Vector3& origin, float radius, const Vector3& direction,
                                  std::span<RaycastHit> results, float maxDistance = kInfinity,
                                  uint32_t layerMask = kDefaultRaycastLayers,
                                  QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // Whether a collider on these layers may lie in box: the bounds the world keeps for
    // each collider (a little larger than its shape) are compared, not the shapes. A quick
    // look before casting many rays inside a box: false means none of them can hit.
    static bool AnyBoundsOverlap(const Bounds& box, uint32_t layerMask = kDefaultRaycastLayers,
                                 QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

    // Both layers must lie in 0..31, otherwise std::out_of_range is thrown.
    static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layer1, int layer2);
    // Throws std::invalid_argument unless both colliders are enabled on active objects.
    static void IgnoreCollision(Collider& collider1, Collider& collider2, bool ignore = true);
    static void MarkStatic(GameObject& object);
    static void SyncTransforms();
};

}  // namespace engine
