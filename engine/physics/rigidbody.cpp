/*
 * Lets game code set up and push a rigid body whether or not it is being simulated. Settings are
 * stored in the component's fields first; while entry_ is set, they are also handed to the Bullet
 * body or followed by a rebuild through the world. Velocity and pose are read from Bullet while
 * there is an entry, and from the fields or the transform otherwise. OnEnable joins the current
 * world, while leaving goes through the world recorded in the entry. Pushes and velocity changes
 * wake a sleeping body, which would otherwise not move.
 */
#include "engine/physics/rigidbody.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/core/game_object.h"
#include "engine/physics/internal/world_state.h"
#include "engine/physics/physics_world.h"
#include "engine/templates/component_registry.h"

namespace engine {
namespace {

// The world inertia tensor applied to v: what turns an angular acceleration into a torque.
btVector3 ApplyInertia(const btRigidBody& body, const btVector3& v) {
    // Bullet stores the inverse inertia along the body's own axes, and 0 there means the axis
    // cannot be turned. It is kept as 0, which avoids a division by zero: inverse (0.5, 0.25, 0)
    // gives the diagonal (2, 4, 0).
    const btVector3& inverse = body.getInvInertiaDiagLocal();
    const btVector3 diagonal(inverse.x() != 0 ? 1 / inverse.x() : 0, inverse.y() != 0 ? 1 / inverse.y() : 0,
                             inverse.z() != 0 ? 1 / inverse.z() : 0);
    const btMatrix3x3& basis = body.getWorldTransform().getBasis();
    // Read from the inside out: v is turned into the body's axes, scaled there and turned back
    // into world axes.
    return basis * ((basis.transpose() * v) * diagonal);
}

}  // namespace

Rigidbody::~Rigidbody() {
    // The entry's own world is used because another engine may be current by now. A world that
    // died first has already cleared entry_.
    if (entry_) entry_->world->owner->Remove(*this);
}

void Rigidbody::OnEnable() { PhysicsWorld::Current().Add(*this); }

void Rigidbody::OnDisable() {
    if (entry_) entry_->world->owner->Remove(*this);
}

void Rigidbody::SetMass(float mass) {
    // The negated comparison catches NaN, and isfinite catches infinity. The throw comes before
    // the assignment, so a bad value leaves the old mass in place.
    if (!(mass > 0) || !std::isfinite(mass)) {
        throw std::invalid_argument("mass: " + std::to_string(mass) + " is not a positive number");
    }
    mass_ = mass;
    // A rebuild, not a plain setter, because the inertia depends on the mass too.
    if (entry_) entry_->world->owner->Rebuild(*this);
}

void Rigidbody::SetDrag(float drag) {
    if (!(drag >= 0)) throw std::invalid_argument("drag: " + std::to_string(drag) + " is negative");
    drag_ = drag;
    // Bullet sets both dampings in one call, so the angular one is passed along unchanged.
    if (entry_) entry_->body->setDamping(drag_, angularDrag_);
}

void Rigidbody::SetAngularDrag(float drag) {
    if (!(drag >= 0)) throw std::invalid_argument("angularDrag: " + std::to_string(drag) + " is negative");
    angularDrag_ = drag;
    if (entry_) entry_->body->setDamping(drag_, angularDrag_);
}

void Rigidbody::SetUseGravity(bool use) {
    if (useGravity_ == use) return;
    useGravity_ = use;
    if (entry_) entry_->world->owner->Rebuild(*this);
}

void Rigidbody::SetIsKinematic(bool kinematic) {
    if (isKinematic_ == kinematic) return;
    isKinematic_ = kinematic;
    if (entry_) entry_->world->owner->Rebuild(*this);
}

void Rigidbody::SetFreezeRotation(bool freeze) {
    if (freezeRotation_ == freeze) return;
    freezeRotation_ = freeze;
    // The angular factor only scales later pushes, so spin the body already has must be stopped
    // separately.
    if (freeze) SetAngularVelocity({0, 0, 0});
    if (entry_) entry_->body->setAngularFactor(freeze ? 0 : 1);
}

// axis is 0, 1 or 2 for x, y or z.
void Rigidbody::SetFreezePosition(int axis, bool freeze) {
    if (freezePosition_[axis] == freeze) return;
    freezePosition_[axis] = freeze;
    if (!entry_) return;
    if (freeze) {
        btVector3 velocity = entry_->body->getLinearVelocity();
        // As with rotation, the factor set below does not stop motion already under way. The other
        // two axes keep their speed.
        velocity[axis] = 0;
        entry_->body->setLinearVelocity(velocity);
    }
    entry_->body->setLinearFactor(ToBullet(linearFactor()));
}

// 1 for a free axis and 0 for a frozen one. With y frozen this is (1,0,1), and a velocity of
// (2,5,1) multiplied by it becomes (2,0,1).
Vector3 Rigidbody::linearFactor() const {
    return {freezePosition_.x ? 0.0f : 1.0f, freezePosition_.y ? 0.0f : 1.0f, freezePosition_.z ? 0.0f : 1.0f};
}

Vector3 Rigidbody::velocity() const {
    return entry_ ? FromBullet(entry_->body->getLinearVelocity()) : velocity_;
}

void Rigidbody::SetVelocity(const Vector3& velocity) {
    // Frozen axes are removed here because Bullet's setter does not apply the linear factor.
    velocity_ = velocity * linearFactor();
    if (!entry_) return;
    entry_->body->setLinearVelocity(ToBullet(velocity_));
    entry_->body->activate(true);
}

Vector3 Rigidbody::angularVelocity() const {
    return entry_ ? FromBullet(entry_->body->getAngularVelocity()) : angularVelocity_;
}

void Rigidbody::SetAngularVelocity(const Vector3& velocity) {
    angularVelocity_ = velocity;
    if (!entry_) return;
    entry_->body->setAngularVelocity(ToBullet(velocity));
    entry_->body->activate(true);
}

Vector3 Rigidbody::position() const {
    return entry_ ? FromBullet(entry_->body->getWorldTransform().getOrigin()) : transform().position();
}

Quaternion Rigidbody::rotation() const {
    return entry_ ? FromBullet(entry_->body->getWorldTransform().getRotation()) : transform().rotation();
}

// A body that is not being simulated does not count as sleeping.
bool Rigidbody::IsSleeping() const { return entry_ && !entry_->body->isActive(); }

void Rigidbody::WakeUp() {
    if (entry_) entry_->body->activate(true);
}

void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
    if (isKinematic_) return;
    // Done here for all modes, since VelocityChange sets the velocity directly and the branch
    // without an entry never reaches Bullet.
    const Vector3 along_free_axes = force * linearFactor();
    if (!entry_) {
        // Not simulated yet: only the instant modes have something to change.
        if (mode == ForceMode::Impulse) velocity_ += along_free_axes / mass_;
        if (mode == ForceMode::VelocityChange) velocity_ += along_free_axes;
        return;
    }
    btRigidBody& body = *entry_->body;
    if (body.isStaticOrKinematicObject()) return;
    const btVector3 f = ToBullet(along_free_axes);
    switch (mode) {
        case ForceMode::Force: body.applyCentralForce(f); break;
        // Bullet divides a force by the mass, so multiplying first cancels that out. With mass 2,
        // an Impulse of 4 adds a speed of 2, while a VelocityChange of 4 adds 4.
        case ForceMode::Acceleration: body.applyCentralForce(f * mass_); break;
        case ForceMode::Impulse: body.applyCentralImpulse(f); break;
        case ForceMode::VelocityChange: body.setLinearVelocity(body.getLinearVelocity() + f); break;
    }
    body.activate(true);
}

// The force is turned into world axes first, so frozen axes are those of the world and not of the
// body.
void Rigidbody::AddRelativeForce(const Vector3& force, ForceMode mode) { AddForce(rotation() * force, mode); }

void Rigidbody::AddForceAtPosition(const Vector3& force, const Vector3& position, ForceMode mode) {
    if (!entry_) {
        // Without a Bullet body the position is dropped: the push changes the stored linear
        // velocity and adds no spin.
        AddForce(force, mode);
        return;
    }
    btRigidBody& body = *entry_->body;
    if (isKinematic_ || body.isStaticOrKinematicObject()) return;
    // The force is not masked here, because Bullet applies the linear factor in these calls
    // itself.
    const btVector3 f = ToBullet(force);
    // The lever arm from the centre of mass, in world axes. A force of (0,0,10) at arm (1,0,0)
    // gives the torque (0,-10,0).
    const btVector3 arm = ToBullet(position) - body.getCenterOfMassPosition();
    switch (mode) {
        case ForceMode::Force: body.applyForce(f, arm); break;
        case ForceMode::Acceleration: body.applyForce(f * mass_, arm); break;
        case ForceMode::Impulse: body.applyImpulse(f, arm); break;
        // The impulse is divided by the mass again: with mass 2, a change of 3 becomes an impulse
        // of 6 and adds a speed of 3.
        case ForceMode::VelocityChange: body.applyImpulse(f * mass_, arm); break;
    }
    body.activate(true);
}

void Rigidbody::AddTorque(const Vector3& torque, ForceMode mode) {
    if (isKinematic_ || freezeRotation_) return;
    if (!entry_) {
        // The other modes need an inertia or a time step, and neither exists before the body is
        // simulated.
        if (mode == ForceMode::VelocityChange) angularVelocity_ += torque;
        return;
    }
    btRigidBody& body = *entry_->body;
    if (body.isStaticOrKinematicObject()) return;
    const btVector3 t = ToBullet(torque);
    switch (mode) {
        case ForceMode::Force: body.applyTorque(t); break;
        case ForceMode::Acceleration: body.applyTorque(ApplyInertia(body, t)); break;
        case ForceMode::Impulse: body.applyTorqueImpulse(t); break;
        case ForceMode::VelocityChange: body.setAngularVelocity(body.getAngularVelocity() + t); break;
    }
    body.activate(true);
}

void Rigidbody::AddExplosionForce(float explosionForce, const Vector3& explosionPosition, float explosionRadius,
                                  float upwardsModifier, ForceMode mode) {
    const Vector3 center = worldCenterOfMass();
    const float distance = glm::length(center - explosionPosition);
    // A radius of 0 or less means no limit: the body gets the full force at any distance.
    if (explosionRadius > 0 && distance >= explosionRadius) return;
    // Falls off in a straight line. At distance 4 with radius 10 the factor is 0.6, so a force of
    // 500 becomes 300.
    const float falloff = explosionRadius > 0 ? 1.0f - distance / explosionRadius : 1.0f;
    // Lowering the centre tilts the push upwards without changing its strength, which uses the
    // real distance. For an explosion at the origin, a body at (3,0,0) and a modifier of 4, away
    // is (3,4,0) and the direction (0.6,0.8,0).
    const Vector3 apparent = explosionPosition - Vector3(0, upwardsModifier, 0);
    const Vector3 away = center - apparent;
    const float length = glm::length(away);
    // A body sitting on the centre is pushed straight up.
    const Vector3 direction = length > 1e-6f ? away / length : Vector3(0, 1, 0);
    AddForce(direction * (explosionForce * falloff), mode);
}

void Rigidbody::RegisterFields() {
    // Fields are registered through their setters, so values written this way pass the same checks
    // and reach a live body.
    ComponentRegistry::Register<Rigidbody>("Rigidbody")
        .Property("mass", &Rigidbody::mass, &Rigidbody::SetMass)
        .Property("drag", &Rigidbody::drag, &Rigidbody::SetDrag)
        .Property("angularDrag", &Rigidbody::angularDrag, &Rigidbody::SetAngularDrag)
        .Property("useGravity", &Rigidbody::useGravity, &Rigidbody::SetUseGravity)
        .Property("isKinematic", &Rigidbody::isKinematic, &Rigidbody::SetIsKinematic)
        .Property("freezeRotation", &Rigidbody::freezeRotation, &Rigidbody::SetFreezeRotation)
        .Property("freezePositionX", &Rigidbody::freezePositionX, &Rigidbody::SetFreezePositionX)
        .Property("freezePositionY", &Rigidbody::freezePositionY, &Rigidbody::SetFreezePositionY)
        .Property("freezePositionZ", &Rigidbody::freezePositionZ, &Rigidbody::SetFreezePositionZ);
}

}  // namespace engine
