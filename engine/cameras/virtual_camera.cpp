/*
 * Computes a camera pose once per frame from optional follow and look-at targets, damping from the
 * previous result, and moves the camera's own object there. Enabling puts the camera in the shared
 * list that the brain reads and clears the history; UpdateState then finds the position first,
 * because the look direction is measured from it.
 */
#include "engine/cameras/virtual_camera.h"

#include "engine/cameras/internal/damping.h"
#include "engine/cameras/target_group.h"
#include "engine/core/clone_map.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/render/internal/enabled_list.h"
#include "engine/templates/component_registry.h"

namespace engine {
namespace {

const Vector3 kWorldUp{0, 1, 0};

// A group stands on its members' centre; it is brought there first, so a camera never
// reads last frame's centre.
Vector3 TargetPosition(GameObject& target) {
    if (auto* group = target.GetComponent<TargetGroup>()) group->MoveToCentre();
    return target.transform().position();
}

bool NearlyParallel(const Vector3& a, const Vector3& b) { return glm::length(glm::cross(a, b)) < 1e-4f; }

}  // namespace

void VirtualCamera::OnEnable() {
    hasHistory_ = false;
    // Lets a camera that was switched off and on update again within the same frame.
    updatedFrame_ = -1;
    // Gives State() a usable pose before the first update.
    state_ = {transform().position(), transform().rotation(), fieldOfView};
    EnabledList<VirtualCamera>::Add(this);
}

// The list holds plain pointers and is what the brain chooses from, so a disabled camera must
// leave it.
void VirtualCamera::OnDisable() { EnabledList<VirtualCamera>::Remove(this); }

void VirtualCamera::UpdateState(float deltaTime) {
    const long long frame = Time::frameCount();
    if (frame == updatedFrame_) return;
    updatedFrame_ = frame;

    const Vector3 position = FollowPosition(deltaTime);
    // Both helpers read the old state_ as their damping start, so it is replaced only once the new
    // position and rotation are ready. The field of view is taken over undamped.
    state_ = {position, LookRotation(position, deltaTime), fieldOfView};
    hasHistory_ = true;
    transform().SetPosition(state_.position);
    transform().SetRotation(state_.rotation);
}

Vector3 VirtualCamera::FollowPosition(float deltaTime) const {
    GameObject* target = follow.Get();
    if (!target) return transform().position();
    const Vector3 goal = TargetPosition(*target) + followOffset;
    // Damping starts from the last computed position rather than the transform, so outside moves
    // of a following camera's object do not carry over.
    return hasHistory_ ? DampTowards(state_.position, goal, followDamping, deltaTime) : goal;
}

Quaternion VirtualCamera::LookRotation(const Vector3& from, float deltaTime) const {
    GameObject* target = lookAt.Get();
    const Quaternion current = transform().rotation();
    if (!target) return current;
    // Measured from the new position passed in, as the transform still holds the old one at this
    // point.
    const Vector3 offset = TargetPosition(*target) + lookAtOffset - from;
    // A target practically at the camera gives no direction to normalize, so the last rotation is
    // held.
    if (glm::length(offset) < 1e-5f) return hasHistory_ ? state_.rotation : current;
    const Vector3 direction = glm::normalize(offset);
    // Looking straight up or down leaves world up no use as a reference; the camera's own
    // axes keep the roll it had.
    Vector3 up = kWorldUp;
    if (NearlyParallel(direction, up)) up = current * Vector3{0, 1, 0};
    // A level camera whose target is straight overhead needs this second fallback: its own up axis
    // is parallel to the direction as well, but its forward axis is not.
    if (NearlyParallel(direction, up)) up = current * Vector3{0, 0, 1};
    // quatLookAtLH looks along +z, the engine's forward.
    const Quaternion goal = glm::quatLookAtLH(direction, up);
    // One fraction drives the whole turn, unlike following, which damps each axis separately. With
    // lookAtDamping at 0 the fraction is 1 and the goal is reached at once.
    return hasHistory_ ? glm::slerp(state_.rotation, goal, DampFraction(lookAtDamping, deltaTime)) : goal;
}

void VirtualCamera::RemapReferences(const CloneMap& map) {
    map.Remap(follow);
    map.Remap(lookAt);
}

void VirtualCamera::RegisterFields() {
    ComponentRegistry::Register<VirtualCamera>("VirtualCamera")
        .Field("priority", &VirtualCamera::priority)
        .Field("follow", &VirtualCamera::follow)
        .Field("followOffset", &VirtualCamera::followOffset)
        .Field("followDamping", &VirtualCamera::followDamping)
        .Field("lookAt", &VirtualCamera::lookAt)
        .Field("lookAtOffset", &VirtualCamera::lookAtOffset)
        .Field("lookAtDamping", &VirtualCamera::lookAtDamping)
        .Field("fieldOfView", &VirtualCamera::fieldOfView)
        .Field("blendInTime", &VirtualCamera::blendInTime);
}

}  // namespace engine
