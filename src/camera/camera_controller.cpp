/*
 * Switches phases by turning the virtual cameras' objects off and on, and passes the brain's
 * activation event on as OnCameraChanged, then as OnCameraBlendEnded once the blend's length has
 * gone by. Start has to find the main camera and its brain before those events can arrive. New
 * targets are handed out by routines that wait one frame, and LateUpdate keeps the main camera's
 * child cameras on the same lens.
 */
#include "camera/camera_controller.h"

#include <stdexcept>
#include <string>

#include "app/g.h"
#include "engine/core/clone_map.h"
#include "engine/core/errors.h"
#include "engine/core/game_object.h"
#include "engine/templates/component_registry.h"
#include "ui/windows_controller.h"
#include "util/format.h"
#include "util/game_exception.h"

namespace game {

// References copied with the template fields go through the map, so a cloned rig can use its own
// cameras. The running state needs no remapping, because the copy constructor leaves it behind.
void CameraController::RemapReferences(const engine::CloneMap& map) {
    for (auto* items : {&_cameras, &_switchCameras}) {
        for (CameraItem& item : *items) map.Remap(item.camera);
    }
    map.Remap(_uiCamera);
}

void CameraController::Start() {
    // An unset phase camera stops the start here, since SetActive by type uses the matching
    // entry's camera without testing it. Entries of _switchCameras are tested when they are
    // switched to.
    for (const CameraItem& item : _cameras) {
        if (!item.camera) {
            throw engine::NullReferenceException("The camera of type " + CameraTypeName(item.type) + " is null");
        }
    }
    main_ = engine::Camera::main();
    if (!main_) throw engine::NullReferenceException("MainCamera is null");
    _mainChildCameras.clear();
    for (engine::Camera* camera : main_->gameObject()->GetComponentsInChildren<engine::Camera>(true)) {
        _mainChildCameras.emplace_back(camera);
    }
    brain_ = main_->GetComponent<engine::CameraBrain>();
    if (!brain_) throw engine::NullReferenceException("The main camera has no CameraBrain");
    HandUiCameraToWindows();
    // Unsubscribing first keeps a single subscription if Start runs again; a second one would
    // raise OnCameraChanged twice for one activation.
    brain_->OnCameraActivated.Unsubscribe(this, &CameraController::OnBrainCameraActivated);
    brain_->OnCameraActivated.Subscribe(this, &CameraController::OnBrainCameraActivated);
}

void CameraController::HandUiCameraToWindows() const {
    G* root = G::Instance();
    WindowsController* windows = root ? root->Windows() : nullptr;
    // A missing root, window manager or canvas ends the handover quietly, because a game without
    // windows is allowed.
    if (engine::Canvas* canvas = windows ? windows->Canvas() : nullptr) {
        canvas->SetWorldCamera(_uiCamera ? _uiCamera->gameObject() : nullptr);
    }
}

void CameraController::LateUpdate() {
    if (!main_) return;
    // Repeated in each late step, so a lens changed during play reaches the child cameras too.
    for (const auto& camera : _mainChildCameras) {
        if (!camera) continue;
        camera->orthographic = main_->orthographic;
        camera->orthographicSize = main_->orthographicSize;
        camera->fieldOfView = main_->fieldOfView;
    }
}

void CameraController::OnBrainCameraActivated(engine::VirtualCamera* /*incoming*/,
                                              engine::VirtualCamera* /*outgoing*/) {
    OnCameraChanged.Raise();
    // The blend's length is read once, at activation, and counts as 0 without a brain.
    StartRoutine(BlendEndRoutine(brain_ ? brain_->ActiveBlendDuration() : 0.0f));
}

engine::Routine CameraController::BlendEndRoutine(float seconds) {
    co_await engine::RealSeconds{seconds};
    OnCameraBlendEnded.Raise();
}

void CameraController::SetActive(CameraTypeEnum type) {
    for (const CameraItem& item : _cameras) {
        if (item.camera) item.camera->gameObject()->SetActive(false);
    }
    for (const CameraItem& item : _cameras) {
        if (item.type != type) continue;
        item.camera->gameObject()->SetActive(true);
        // This points into the vector itself, so _cameras must not grow or shrink while an entry
        // is active. With two entries of the same type the first one wins.
        active_ = &item;
        return;
    }
    throw GameException(Format("Cant find camera with type {0}", CameraTypeName(type)));
}

void CameraController::SetActive(const CameraItem* item) {
    // Tested before anything is switched off, so a null item leaves the shown camera as it was.
    if (!item || !item->camera) throw engine::NullReferenceException("The camera item is null");
    for (const CameraItem& each : _cameras) {
        if (each.camera) each.camera->gameObject()->SetActive(false);
    }
    item->camera->gameObject()->SetActive(true);
    active_ = item;
}

void CameraController::SetSwitchCamera(int index) {
    // The check comes before the index is stored, so a failed call keeps the previous
    // _activeSwitchCamera.
    if (index < 0 || index >= static_cast<int>(_switchCameras.size())) {
        throw std::out_of_range("index " + std::to_string(index) + " is outside the " +
                                std::to_string(_switchCameras.size()) + " switch cameras");
    }
    _activeSwitchCamera = index;
    SetActive(&_switchCameras[static_cast<size_t>(index)]);
}

void CameraController::ChangeSwitchCamera() {
    const int next = _activeSwitchCamera + 1;
    // With three entries, index 2 leads to 3, which is out of range and becomes 0. An empty list
    // also gives 0, which SetSwitchCamera rejects with std::out_of_range.
    SetSwitchCamera(next < static_cast<int>(_switchCameras.size()) ? next : 0);
}

void CameraController::SetFollowTarget(engine::GameObject* target, bool reenable) {
    StartRoutine(TargetCycle(target, reenable, TargetKind::Follow));
}

void CameraController::SetLookTarget(engine::GameObject* target, bool reenable) {
    StartRoutine(TargetCycle(target, reenable, TargetKind::LookAt));
}

// Toggles the component and not its object, which is what SetActive toggles, so turning all of
// them back on does not change which phase camera is chosen.
void CameraController::SetCamerasEnabled(bool enabled) {
    for (const CameraItem& item : _cameras) {
        if (item.camera) item.camera->SetEnabled(enabled);
    }
}

// The target is taken by value as a Ref because the routine carries on after its caller has
// returned.
engine::Routine CameraController::TargetCycle(engine::Ref<engine::GameObject> target, bool reenable,
                                              TargetKind kind) {
    if (reenable) SetCamerasEnabled(false);
    co_await engine::NextFrame{};
    // The targets are written while the cameras are still off; enabling them first would let them
    // start from the old target.
    for (const CameraItem& item : _cameras) {
        if (!item.camera) continue;
        (kind == TargetKind::Follow ? item.camera->follow : item.camera->lookAt) = target;
    }
    if (reenable) SetCamerasEnabled(true);
}

engine::TargetGroup* CameraController::GetTargetGroup(const std::vector<engine::GameObject*>& targets,
                                                      const std::vector<CameraGroupTargetParameters>* parameters) {
    // Tested before the group is touched, so a failed call keeps the earlier members. Surplus
    // parameters are ignored.
    if (parameters && parameters->size() < targets.size()) {
        throw GameException("Parameters array length less then elements count");
    }
    if (!_targetGroup) {
        auto* holder = engine::GameObject::Create("TargetGroup", &transform());
        _targetGroup = holder->AddComponent<engine::TargetGroup>();
    }
    // The rig reuses one group, so a pointer from an earlier call now stands for the new targets.
    _targetGroup->ClearMembers();
    for (size_t i = 0; i < targets.size(); ++i) {
        const CameraGroupTargetParameters each = parameters ? (*parameters)[i] : CameraGroupTargetParameters();
        _targetGroup->AddMember(targets[i], each.Weight(), each.Radius());
    }
    return _targetGroup.Get();
}

void CameraController::RegisterFields() {
    engine::ComponentRegistry::Register<CameraController>("CameraController")
        .Field("_cameras", &CameraController::_cameras)
        .Field("_switchCameras", &CameraController::_switchCameras)
        .Field("_activeSwitchCamera", &CameraController::_activeSwitchCamera)
        .Field("_uiCamera", &CameraController::_uiCamera);
}

}  // namespace game
