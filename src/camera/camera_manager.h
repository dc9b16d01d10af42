#pragma once
// The one way the rest of the game reaches the camera rig: which phase camera shows, what
// it follows and looks at, the shake, and the main camera for screen positions.

#include <vector>

#include "camera/camera_controller.h"
#include "camera/camera_feedbacks.h"
#include "engine/core/event.h"
#include "engine/core/object.h"

namespace game {

class CameraManager {
public:
    static constexpr bool DEFAULT_CAMERA_REENABLE = false;
    static constexpr const char* kRigPath = "Main/CameraController";

    static inline engine::Event<> OnCameraChanged;
    static inline engine::Event<> OnCameraBlendEnded;

    // Makes the persistent rig from "Main/CameraController" unless it exists, and relays
    // its events (once, however often it is called). engine::NullReferenceException
    // "Camera feedbacks is null" when the rig has no CameraFeedbacks.
    static void Init();

    // The calls below need Init first (engine::NullReferenceException otherwise).
    static void Activate(CameraTypeEnum type);
    static void SetTarget(engine::GameObject* target, bool reenable = DEFAULT_CAMERA_REENABLE);
    static void SetTarget(const std::vector<engine::GameObject*>& targets,
                          const std::vector<CameraGroupTargetParameters>* parameters,
                          bool reenable = DEFAULT_CAMERA_REENABLE);
    static void SetFollowTarget(engine::GameObject* target, bool reenable = DEFAULT_CAMERA_REENABLE);
    static void SetFollowTarget(const std::vector<engine::GameObject*>& targets,
                                const std::vector<CameraGroupTargetParameters>* parameters,
                                bool reenable = DEFAULT_CAMERA_REENABLE);
    static void SetLookTarget(engine::GameObject* target, bool reenable = DEFAULT_CAMERA_REENABLE);
    static void SetLookTarget(const std::vector<engine::GameObject*>& targets,
                              const std::vector<CameraGroupTargetParameters>* parameters,
                              bool reenable = DEFAULT_CAMERA_REENABLE);

    // The active camera's follow target, else its look-at target; null without either.
    static engine::GameObject* GetTarget();
    // The target group on GetTarget()'s object, or null.
    static engine::TargetGroup* GetTargetGroup();
    static const CameraItem* GetActiveCamera();

    static CameraFeedbacks* Feedbacks() { return feedbacks_.Get(); }
    static engine::Camera* Main();
    static CameraController* Controller() { return _controller.Get(); }

private:
    static CameraController& Rig();
    static void RelayCameraChanged() { OnCameraChanged.Raise(); }
    static void RelayCameraBlendEnded() { OnCameraBlendEnded.Raise(); }

    static inline engine::Ref<CameraController> _controller;
    static inline engine::Ref<CameraFeedbacks> feedbacks_;
    static inline engine::Subscription changedRelay_;
    static inline engine::Subscription blendEndedRelay_;
};

}  // namespace game
