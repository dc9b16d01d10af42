#pragma once
// Sits on the real camera's object (next to its Camera) and drives it from the virtual
// cameras: each late update it brings every live virtual camera up to date, shows the one
// with the highest priority, and blends over to a newly chosen one with ease in-out
// (position, rotation and field of view). The first camera after none was live is cut to.
// It runs after all per-frame updates, so it sees where the targets ended up this frame.
//
// Offsets added during a frame (camera shakes) sit on top of that frame's output only,
// so a shake that stops leaves the camera exactly where the virtual cameras put it.

#include <optional>

#include "engine/cameras/camera_blend.h"
#include "engine/cameras/camera_state.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace engine {

class VirtualCamera;

// What templates set on a CameraBrain. Its copy constructor copies all of it at once and
// none of the running state.
struct CameraBrainFields {
    // Seconds to blend to a camera that sets no blend time of its own.
    float defaultBlendTime = 2;
    // Blend in real time rather than game time.
    bool ignoreTimeScale = false;
};

class CameraBrain : public Component, public CameraBrainFields {
public:
    static void RegisterFields();

    // Another virtual camera became the one shown: (the new camera, the one before or
    // null). Raised when the blend has been set up, so ActiveBlendDuration() tells its
    // length.
    Event<VirtualCamera*, VirtualCamera*> OnCameraActivated;

    CameraBrain() = default;
    // Copies the authored settings; subscribers and the running state stay behind.
    CameraBrain(const CameraBrain& other) : Component(other), CameraBrainFields(other) {}

    VirtualCamera* ActiveVirtualCamera() const { return active_.Get(); }
    bool IsBlending() const { return blend_.has_value(); }
    // The running blend's length in seconds; 0 when none runs.
    float ActiveBlendDuration() const { return blend_ ? blend_->duration() : 0.0f; }
    // This frame's pose and lens before any offset.
    const CameraState& OutputState() const { return output_; }

    // Adds an offset to this frame's output: a position along the camera's own axes and
    // a turn in Euler degrees about them.
    void AddOutputOffset(const Vector3& localPosition, const Vector3& eulerDegrees);

protected:
    void LateUpdate() override;
    void OnDisable() override;

private:
    static VirtualCamera* HighestPriority();
    void Activate(VirtualCamera* incoming);
    CameraState CurrentState(VirtualCamera* camera) const;
    void WriteOutput(bool driven);
    void RemoveAppliedOffset();

    Ref<VirtualCamera> active_;
    std::optional<CameraBlend> blend_;
    CameraState output_;
    bool driven_ = false;  // a virtual camera set the last output
    Vector3 pendingPosition_{0, 0, 0};
    Vector3 pendingEuler_{0, 0, 0};
    Vector3 appliedWorldOffset_{0, 0, 0};
    Quaternion appliedTurn_ = kIdentityRotation;
};

}  // namespace engine
