/*
 * Picks the enabled virtual camera of highest priority each late update and writes its state, or a
 * blend toward it, to this object's pose and camera lens. LateUpdate refreshes the virtual
 * cameras, then switches or advances the blend, then writes the output, and that order matters
 * because the later steps read what the earlier ones left. Offsets gather in the pending fields
 * until WriteOutput applies and clears them, keeping the applied amounts so that they can be taken
 * off again.
 */
#include "engine/cameras/camera_brain.h"

#include <vector>

#include "engine/cameras/virtual_camera.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/internal/enabled_list.h"
#include "engine/templates/component_registry.h"

namespace engine {

void CameraBrain::AddOutputOffset(const Vector3& localPosition, const Vector3& eulerDegrees) {
    pendingPosition_ += localPosition;
    pendingEuler_ += eulerDegrees;
}

void CameraBrain::LateUpdate() {
    const float deltaTime = ignoreTimeScale ? Time::unscaledDeltaTime() : Time::deltaTime();
    // A copy: an update never enables a camera, but the list must not move under us.
    const std::vector<VirtualCamera*> live = EnabledList<VirtualCamera>::Items();
    for (VirtualCamera* camera : live) camera->UpdateState(deltaTime);

    VirtualCamera* chosen = HighestPriority();
    if (chosen != active_.Get()) {
        // A blend set up here is not advanced until the next update, so it begins at an elapsed
        // time of 0.
        Activate(chosen);
    } else if (blend_) {
        blend_->Advance(deltaTime);
        if (blend_->IsDone()) blend_.reset();
    }

    VirtualCamera* shown = active_.Get();
    if (shown) output_ = CurrentState(shown);
    WriteOutput(shown != nullptr);
}

void CameraBrain::OnDisable() {
    RemoveAppliedOffset();
    pendingPosition_ = pendingEuler_ = Vector3{0, 0, 0};
    active_ = nullptr;
    blend_.reset();
    // With this cleared, the first camera shown after re-enabling is cut to, not blended to.
    driven_ = false;
}

VirtualCamera* CameraBrain::HighestPriority() {
    VirtualCamera* best = nullptr;
    // The list is in enabling order, so on equal priority the camera enabled last wins.
    for (VirtualCamera* camera : EnabledList<VirtualCamera>::Items()) {
        // Priorities 10, 20, 20 pick the third camera, because >= lets an equal one replace the
        // best so far.
        if (!best || camera->priority >= best->priority) best = camera;
    }
    return best;
}

void CameraBrain::Activate(VirtualCamera* incoming) {
    VirtualCamera* outgoing = active_.Get();
    std::optional<CameraBlend> blend;
    // driven_ still describes the last output written, since WriteOutput runs after this.
    if (incoming && driven_) {
        // A blendInTime of -1 takes defaultBlendTime, while 0 is kept and gives a cut.
        const float time = incoming->blendInTime >= 0 ? incoming->blendInTime : defaultBlendTime;
        if (time > 0) {
            // Mid-blend, the new blend starts from where the old one had got to.
            VirtualCamera* liveSource = outgoing && outgoing->isActiveAndEnabled() && !blend_ ? outgoing : nullptr;
            // CurrentState reads the old blend_, so this has to happen before blend_ is replaced
            // below. output_ serves as the start when the outgoing camera no longer exists.
            blend.emplace(outgoing ? CurrentState(outgoing) : output_, liveSource, time);
        }
    }
    active_ = incoming;
    blend_ = std::move(blend);
    if (incoming) OnCameraActivated.Raise(incoming, outgoing);
}

CameraState CameraBrain::CurrentState(VirtualCamera* camera) const {
    return blend_ ? blend_->State(camera->State()) : camera->State();
}

void CameraBrain::WriteOutput(bool driven) {
    Transform& pose = transform();
    if (!driven) {
        // Nothing drives the camera: keep its pose, less last frame's offset.
        RemoveAppliedOffset();
        output_.position = pose.position();
        output_.rotation = pose.rotation();
        if (const auto* camera = GetComponent<Camera>()) output_.fieldOfView = camera->fieldOfView;
    }
    driven_ = driven;

    // Kept in world axes, so RemoveAppliedOffset can subtract it without the rotation it was made
    // with.
    appliedWorldOffset_ = output_.rotation * pendingPosition_;
    appliedTurn_ = EulerDegrees(pendingEuler_);
    pendingPosition_ = pendingEuler_ = Vector3{0, 0, 0};
    pose.SetPosition(output_.position + appliedWorldOffset_);
    pose.SetRotation(output_.rotation * appliedTurn_);
    if (driven) {
        if (auto* camera = GetComponent<Camera>()) camera->fieldOfView = output_.fieldOfView;
    }
}

void CameraBrain::RemoveAppliedOffset() {
    Transform& pose = transform();
    pose.SetPosition(pose.position() - appliedWorldOffset_);
    // The turn was multiplied on the right, so its inverse must go on the right too. Clearing both
    // amounts afterwards makes a repeated call change nothing.
    pose.SetRotation(pose.rotation() * glm::inverse(appliedTurn_));
    appliedWorldOffset_ = Vector3{0, 0, 0};
    appliedTurn_ = kIdentityRotation;
}

void CameraBrain::RegisterFields() {
    ComponentRegistry::Register<CameraBrain>("CameraBrain")
        .Field("defaultBlendTime", &CameraBrain::defaultBlendTime)
        .Field("ignoreTimeScale", &CameraBrain::ignoreTimeScale);
}

}  // namespace engine
