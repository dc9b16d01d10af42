#pragma once
// A camera pose that the brain on the real camera can take over: where to stand (its own
// object, or a follow target plus an offset, reached with damping), where to look (its
// own rotation, or a look-at target plus an offset, turned to with damping) and its lens.
// Of the virtual cameras that are enabled and on active objects, the brain shows the one
// with the highest priority; among equal priorities, the one enabled last.
//
// Switching the component off and on again drops its damping history, so the next
// update cuts straight to its targets instead of easing in from where it was.

#include "engine/cameras/camera_state.h"
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace engine {

class GameObject;

class VirtualCamera : public Component {
public:
    static void RegisterFields();

    int priority = 10;

    Ref<GameObject> follow;              // null: stand where this object is
    Vector3 followOffset{0, 0, 0};       // added to the follow target's position, world axes
    Vector3 followDamping{0, 0, 0};      // seconds per world axis to cover 99% of a move

    Ref<GameObject> lookAt;              // null: keep this object's rotation
    Vector3 lookAtOffset{0, 0, 0};       // added to the look-at target's position, world axes
    float lookAtDamping = 0;             // seconds to cover 99% of a turn

    // The lens: vertical field of view in degrees.
    float fieldOfView = 60;

    // Seconds the brain takes to blend to this camera; a negative value uses the brain's
    // default.
    float blendInTime = -1;

    // Brings the state up to date for a frame of deltaTime seconds and moves this object
    // to it. Called by the brain once per frame for every live virtual camera; further
    // calls in the same frame change nothing.
    void UpdateState(float deltaTime);
    // The state computed last (this object's pose before the first update).
    const CameraState& State() const { return state_; }

    void RemapReferences(const CloneMap& map) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Vector3 FollowPosition(float deltaTime) const;
    Quaternion LookRotation(const Vector3& from, float deltaTime) const;

    CameraState state_;
    bool hasHistory_ = false;     // state_ holds a previous frame's result to damp from
    long long updatedFrame_ = -1;
};

}  // namespace engine
