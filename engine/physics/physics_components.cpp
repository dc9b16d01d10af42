/*
 * Registers the field lists of three collider types and the rigid body, one call per component
 * type.
 */
#include "engine/physics/physics_components.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"

namespace engine {

void RegisterPhysicsComponents() {
    BoxCollider::RegisterFields();
    SphereCollider::RegisterFields();
    CapsuleCollider::RegisterFields();
    Rigidbody::RegisterFields();
}

}  // namespace engine
