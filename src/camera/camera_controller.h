#pragma once
// The camera rig: one virtual camera per game phase, driven through the brain on the
// scene's main camera. It switches between the phase cameras, hands them their follow and
// look-at targets, and reports when the brain has changed cameras and when the blend to
// the new one has ended. Lives on the persistent rig object made from
// "Main/CameraController".

#include <vector>

#include "camera/camera_group_target_parameters.h"
#include "camera/camera_item.h"
#include "engine/cameras/camera_brain.h"
#include "engine/cameras/target_group.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/render/camera.h"

namespace game {

// What templates set on a CameraController. Its copy constructor copies all of it at once
// and none of the running state.
struct CameraControllerFields {
    // Authored in the rig template.
    std::vector<CameraItem> _cameras;        // one per phase
    std::vector<CameraItem> _switchCameras;  // for manual cycling
    int _activeSwitchCamera = 0;
    engine::Ref<engine::Camera> _uiCamera;   // the window manager's canvas draws through it
};

class CameraController : public engine::Component, public CameraControllerFields {
public:
    static void RegisterFields();

    engine::Event<> OnCameraChanged;     // the brain shows another virtual camera
    engine::Event<> OnCameraBlendEnded;  // the blend to that camera is over

    CameraController() = default;
    // A copy keeps the authored values; events and the running state stay behind.
    CameraController(const CameraController& other) : Component(other), CameraControllerFields(other) {}

    engine::Camera* Main() const { return main_.Get(); }
    // The entry switched on last; null before the first switch.
    const CameraItem* ActiveCamera() const { return active_; }

    // Shows the camera of that phase: every rig camera is switched off, then that one on.
    // GameException "Cant find camera with type <TYPE>" when the rig has none (all stay off).
    void SetActive(CameraTypeEnum type);
    // The same with a given entry; engine::NullReferenceException for null.
    void SetActive(const CameraItem* item);
    // std::out_of_range outside _switchCameras.
    void SetSwitchCamera(int index);
    // The next entry of _switchCameras, wrapping to the first.
    void ChangeSwitchCamera();

    // Give every rig camera a follow or look-at target from the next frame on. With
    // reenable the cameras are off for that frame, so they cut to the target instead of
    // blending from the old one.
    void SetFollowTarget(engine::GameObject* target, bool reenable);
    void SetLookTarget(engine::GameObject* target, bool reenable);
    // The object that stands for the targets: a "TargetGroup" child of the rig, made on
    // first use, holding one member per target. Without parameters every member weighs 1
    // with radius 1; GameException "Parameters array length less then elements count"
    // when there are fewer parameters than targets.
    engine::TargetGroup* GetTargetGroup(const std::vector<engine::GameObject*>& targets,
                                        const std::vector<CameraGroupTargetParameters>* parameters);

    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void Start() override;
    void LateUpdate() override;

private:
    enum class TargetKind { Follow, LookAt };

    engine::Routine TargetCycle(engine::Ref<engine::GameObject> target, bool reenable, TargetKind kind);
    engine::Routine BlendEndRoutine(float seconds);
    void OnBrainCameraActivated(engine::VirtualCamera* incoming, engine::VirtualCamera* outgoing);
    void SetCamerasEnabled(bool enabled);
    // The window manager's canvas (when the game has one) draws through _uiCamera.
    void HandUiCameraToWindows() const;

    engine::Ref<engine::Camera> main_;
    engine::Ref<engine::CameraBrain> brain_;
    std::vector<engine::Ref<engine::Camera>> _mainChildCameras;
    engine::Ref<engine::TargetGroup> _targetGroup;
    const CameraItem* active_ = nullptr;
};

}  // namespace game
