/*
 * Forwards static calls to one persistent rig controller. Init makes the rig and has to come
 * first, as the calls below it go through Rig(), which throws without one. The controller's events
 * are passed on through static events, so listeners can subscribe before the rig exists. A list of
 * targets becomes one target group object, which is then set like a single target.
 */
#include "camera/camera_manager.h"

#include "engine/core/errors.h"
#include "engine/core/game_object.h"
#include "util/assets.h"

namespace game {

void CameraManager::Init() {
    if (!_controller) _controller = Assets::CreateImmortal<CameraController>(kRigPath);
    // The stored subscriptions are dropped before new ones are made, so a second Init still relays
    // each event once.
    _controller->OnCameraChanged.Unsubscribe(changedRelay_);
    _controller->OnCameraBlendEnded.Unsubscribe(blendEndedRelay_);
    changedRelay_ = _controller->OnCameraChanged.Subscribe(&CameraManager::RelayCameraChanged);
    blendEndedRelay_ = _controller->OnCameraBlendEnded.Subscribe(&CameraManager::RelayCameraBlendEnded);
    feedbacks_ = _controller->gameObject()->GetComponentInChildren<CameraFeedbacks>(true);
    if (!feedbacks_) throw engine::NullReferenceException("Camera feedbacks is null");
}

CameraController& CameraManager::Rig() {
    if (!_controller) throw engine::NullReferenceException("The camera rig is not made yet: call CameraManager::Init");
    return *_controller;
}

void CameraManager::Activate(CameraTypeEnum type) { Rig().SetActive(type); }

// Follow and look-at each start a routine of their own, and both take effect on the next frame.
void CameraManager::SetTarget(engine::GameObject* target, bool reenable) {
    SetFollowTarget(target, reenable);
    SetLookTarget(target, reenable);
}

void CameraManager::SetTarget(const std::vector<engine::GameObject*>& targets,
                              const std::vector<CameraGroupTargetParameters>* parameters, bool reenable) {
    SetTarget(Rig().GetTargetGroup(targets, parameters)->gameObject(), reenable);
}

void CameraManager::SetFollowTarget(engine::GameObject* target, bool reenable) {
    Rig().SetFollowTarget(target, reenable);
}

void CameraManager::SetFollowTarget(const std::vector<engine::GameObject*>& targets,
                                    const std::vector<CameraGroupTargetParameters>* parameters, bool reenable) {
    SetFollowTarget(Rig().GetTargetGroup(targets, parameters)->gameObject(), reenable);
}

void CameraManager::SetLookTarget(engine::GameObject* target, bool reenable) { Rig().SetLookTarget(target, reenable); }

void CameraManager::SetLookTarget(const std::vector<engine::GameObject*>& targets,
                                  const std::vector<CameraGroupTargetParameters>* parameters, bool reenable) {
    SetLookTarget(Rig().GetTargetGroup(targets, parameters)->gameObject(), reenable);
}

// Right after SetTarget this still gives the old target, because the controller assigns the new
// one a frame later.
engine::GameObject* CameraManager::GetTarget() {
    const CameraItem* active = GetActiveCamera();
    if (!active || !active->camera) return nullptr;
    if (active->camera->follow) return active->camera->follow.Get();
    return active->camera->lookAt.Get();
}

// Null as well when the camera is aimed at a plain object instead of a group.
engine::TargetGroup* CameraManager::GetTargetGroup() {
    engine::GameObject* target = GetTarget();
    return target ? target->GetComponent<engine::TargetGroup>() : nullptr;
}

const CameraItem* CameraManager::GetActiveCamera() { return Rig().ActiveCamera(); }

engine::Camera* CameraManager::Main() { return Rig().Main(); }

}  // namespace game
