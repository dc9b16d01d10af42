#pragma once
// Internal to engine/physics: what the world keeps for each collider and rigid body,
// and the conversions between the engine's math types and Bullet's. No public header
// includes this file.

#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/internal/placement_watch.h"
#include "engine/core/math.h"

namespace engine {

class Collider;
class Rigidbody;
struct BodyEntry;
struct WorldState;

inline btVector3 ToBullet(const Vector3& v) { return {v.x, v.y, v.z}; }
inline Vector3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline btQuaternion ToBullet(const Quaternion& q) { return {q.x, q.y, q.z, q.w}; }
inline Quaternion FromBullet(const btQuaternion& q) { return Quaternion(q.w(), q.x(), q.y(), q.z()); }
inline btTransform ToBullet(const Vector3& position, const Quaternion& rotation) {
    return btTransform(ToBullet(rotation), ToBullet(position));
}

// Tags in btCollisionObject::getUserIndex telling what the user pointer is.
inline constexpr int kColliderTag = 1;
inline constexpr int kBodyTag = 2;

// Static colliders and bodies held still (kinematic or marked static) sleep in Bullet:
// it then neither updates their bounds nor tests them against other sleepers. A move, or
// joining the world, wakes them for the next step.
struct Wakefulness {
    bool listed = false;          // in the world's list of awake sleepers
    bool movedSinceStep = false;  // moved or joined since the last step began
    bool settled = false;         // a kinematic body had a still step, so Bullet took its speed to zero
};

// Each entry watches its transform, and lists itself as moved with its world when told.
struct ColliderEntry final : PlacementWatcher {
    void PlacementChanged(PlacementChange change) override;
    // A centred sphere looks the same however it is turned.
    bool TurnsUnseen() const { return shape->getShapeType() == SPHERE_SHAPE_PROXYTYPE && offset.getOrigin().isZero(); }

    Collider* collider = nullptr;
    WorldState* world = nullptr;
    uint32_t id = 0;
    int layer = 0;
    bool markedStatic = false;
    BodyEntry* body = nullptr;  // the body this collider moves with
    int childIndex = -1;        // place among the body's solid shapes
    bool listedMoved = false;   // in the world's list of colliders to sync
    Wakefulness wake;           // of a static collider
    size_t listIndex = 0;       // place in the world's list of standalone colliders

    std::unique_ptr<btTriangleMesh> triangles;  // owned by the mesh shape below
    std::unique_ptr<btCollisionShape> shape;
    btTransform offset = btTransform::getIdentity();  // centre of the shape in the object's frame
    // Its own collision object: static colliders and every trigger.
    std::unique_ptr<btCollisionObject> object;

    // What the last sync read from the transform.
    Vector3 position{0, 0, 0};
    Quaternion rotation{1, 0, 0, 0};
    Vector3 scale{1, 1, 1};
    btTransform relative = btTransform::getIdentity();  // pose in the body's frame, for shapes of a body
};

struct BodyEntry final : PlacementWatcher {
    void PlacementChanged(PlacementChange change) override;

    Rigidbody* rigidbody = nullptr;
    WorldState* world = nullptr;
    bool markedStatic = false;
    bool listedMoved = false;  // in the world's list of bodies to sync
    Wakefulness wake;          // while Bullet holds it still
    size_t listIndex = 0;
    std::unique_ptr<btCompoundShape> compound;  // used unless one centred shape on the body's object
    std::unique_ptr<btRigidBody> body;
    std::vector<ColliderEntry*> children;  // solid colliders; triggers keep their own object

    Vector3 position{0, 0, 0};  // the pose last exchanged with the transform
    Quaternion rotation{1, 0, 0, 0};
    btVector3 velocityBeforeStep{0, 0, 0};

    bool kinematicInBullet() const { return body->isKinematicObject(); }
};

}  // namespace engine
