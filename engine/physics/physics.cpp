/*
 * Passes static calls on to whichever PhysicsWorld is current, looking it up anew each time and
 * holding no state here. A change of current world therefore redirects the next call, and settings
 * made through one world are not carried over by this code. Ray and sphere queries given an origin
 * and a direction are packed into a Ray first, and the Raycast overloads all end in the one that
 * takes a Ray.
 */
#include "engine/physics/physics.h"

#include "engine/physics/physics_world.h"

namespace engine {

// Returned by value, so editing the result does not alter the world; a change has to go through
// SetGravity.
Vector3 Physics::gravity() { return PhysicsWorld::Current().gravity(); }
void Physics::SetGravity(const Vector3& gravity) { PhysicsWorld::Current().SetGravity(gravity); }
bool Physics::queriesHitTriggers() { return PhysicsWorld::Current().queriesHitTriggers(); }
void Physics::SetQueriesHitTriggers(bool hit) { PhysicsWorld::Current().SetQueriesHitTriggers(hit); }

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, uint32_t layerMask,
                      QueryTriggerInteraction triggers) {
    // The world's query needs somewhere to write a hit, so a yes-or-no caller still runs the full
    // raycast and the details are dropped.
    RaycastHit ignored;
    return Raycast(Ray(origin, direction), ignored, maxDistance, layerMask, triggers);
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance,
                      uint32_t layerMask, QueryTriggerInteraction triggers) {
    return Raycast(Ray(origin, direction), hit, maxDistance, layerMask, triggers);
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, uint32_t layerMask,
                      QueryTriggerInteraction triggers) {
    return PhysicsWorld::Current().Raycast(ray, hit, maxDistance, layerMask, triggers);
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, uint32_t layerMask,
                                            QueryTriggerInteraction triggers) {
    return PhysicsWorld::Current().RaycastAll(ray, maxDistance, layerMask, triggers);
}

bool Physics::SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit& hit,
                         float maxDistance, uint32_t layerMask, QueryTriggerInteraction triggers) {
    return PhysicsWorld::Current().SphereCast(Ray(origin, direction), radius, hit, maxDistance, layerMask, triggers);
}

// The span is only a view of the caller's storage, so nothing is allocated at this level and that
// memory must stay valid throughout the call.
int Physics::SphereCastNonAlloc(const Vector3& origin, float radius, const Vector3& direction,
                                std::span<RaycastHit> results, float maxDistance, uint32_t layerMask,
                                QueryTriggerInteraction triggers) {
    return PhysicsWorld::Current().SphereCastNonAlloc(Ray(origin, direction), radius, results, maxDistance,
                                                      layerMask, triggers);
}

bool Physics::AnyBoundsOverlap(const Bounds& box, uint32_t layerMask, QueryTriggerInteraction triggers) {
    return PhysicsWorld::Current().AnyBoundsOverlap(box, layerMask, triggers);
}

// The flag has the opposite sense to LayerTable::SetCollides: true here means the layers stop
// colliding. Indices are handed on as given, without a range check at this level.
void Physics::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    PhysicsWorld::Current().IgnoreLayerCollision(layer1, layer2, ignore);
}

bool Physics::GetIgnoreLayerCollision(int layer1, int layer2) {
    return PhysicsWorld::Current().GetIgnoreLayerCollision(layer1, layer2);
}

// Takes references, so a caller holding pointers must rule out null before the call.
void Physics::IgnoreCollision(Collider& collider1, Collider& collider2, bool ignore) {
    PhysicsWorld::Current().IgnoreCollision(collider1, collider2, ignore);
}

void Physics::MarkStatic(GameObject& object) { PhysicsWorld::Current().MarkStatic(object); }
void Physics::SyncTransforms() { PhysicsWorld::Current().SyncTransforms(); }

}  // namespace engine
