#pragma once
// A rigid body: the object (with the colliders on it and its children that have no body
// of their own) moves under gravity, forces and contacts. Physics writes the body's pose
// into the transform after each step; moving the transform moves the body at the next
// step. A kinematic body is moved only through its transform and pushes dynamic bodies
// without being pushed back.

#include "engine/core/component.h"
#include "engine/physics/physics_types.h"

namespace engine {

struct BodyEntry;

// What templates set on a Rigidbody. Its copy constructor copies all of it at once and
// none of the running state.
struct RigidbodyFields {
protected:
    float mass_ = 1.0f;
    float drag_ = 0.0f;
    float angularDrag_ = 0.05f;
    bool useGravity_ = true;
    bool isKinematic_ = false;
    bool freezeRotation_ = false;
    glm::bvec3 freezePosition_{false, false, false};
};

class Rigidbody final : public Component, public RigidbodyFields {
public:
    static void RegisterFields();

    Rigidbody() = default;
    Rigidbody(const Rigidbody& other) : Component(other), RigidbodyFields(other) {}
    ~Rigidbody() override;

    float mass() const { return mass_; }
    void SetMass(float mass);  // std::invalid_argument unless above 0
    float drag() const { return drag_; }
    void SetDrag(float drag);  // fraction of the linear velocity lost per second, 0..1
    float angularDrag() const { return angularDrag_; }
    void SetAngularDrag(float drag);
    bool useGravity() const { return useGravity_; }
    void SetUseGravity(bool use);
    bool isKinematic() const { return isKinematic_; }
    void SetIsKinematic(bool kinematic);
    // Neither contacts nor torques turn the body; only its transform does.
    bool freezeRotation() const { return freezeRotation_; }
    void SetFreezeRotation(bool freeze);
    // Neither contacts nor forces move the body along a frozen world axis; only its
    // transform does (a racer held in its lane).
    bool freezePositionX() const { return freezePosition_.x; }
    void SetFreezePositionX(bool freeze) { SetFreezePosition(0, freeze); }
    bool freezePositionY() const { return freezePosition_.y; }
    void SetFreezePositionY(bool freeze) { SetFreezePosition(1, freeze); }
    bool freezePositionZ() const { return freezePosition_.z; }
    void SetFreezePositionZ(bool freeze) { SetFreezePosition(2, freeze); }
    // 0 along frozen axes, 1 along free ones.
    Vector3 linearFactor() const;

    Vector3 velocity() const;
    void SetVelocity(const Vector3& velocity);
    // Radians per second about each world axis.
    Vector3 angularVelocity() const;
    void SetAngularVelocity(const Vector3& velocity);
    // The body's pose as physics last saw it.
    Vector3 position() const;
    Quaternion rotation() const;
    Vector3 worldCenterOfMass() const { return position(); }
    bool IsSleeping() const;
    void WakeUp();

    // Forces act on kinematic bodies not at all. Continuous modes accumulate until the
    // next step; instant modes change the velocity at once.
    void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    void AddRelativeForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    // A force at a world point: it also turns the body about its centre of mass.
    void AddForceAtPosition(const Vector3& force, const Vector3& position, ForceMode mode = ForceMode::Force);
    void AddTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);
    // A push away from the explosion centre towards the centre of mass, scaled linearly
    // from the full force at the centre to none at the radius; bodies beyond the radius
    // are untouched, and a radius of 0 gives the full force at any distance. An upwards
    // modifier lowers the apparent centre by that much, so the push lifts.
    void AddExplosionForce(float explosionForce, const Vector3& explosionPosition, float explosionRadius,
                           float upwardsModifier = 0, ForceMode mode = ForceMode::Force);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    friend struct WorldState;
    void SetFreezePosition(int axis, bool freeze);

    // Held until the body joins a world, then kept there.
    Vector3 velocity_{0, 0, 0};
    Vector3 angularVelocity_{0, 0, 0};
    BodyEntry* entry_ = nullptr;
};

}  // namespace engine
