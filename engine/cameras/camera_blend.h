#pragma once
// A running blend from one camera state to another, eased in and out over a fixed time.
// The blend starts from a virtual camera that is still live (so a moving source keeps
// moving) or else from a state frozen when the blend began.

#include "engine/cameras/camera_state.h"
#include "engine/core/object.h"

namespace engine {

class VirtualCamera;

class CameraBlend {
public:
    // duration must be positive.
    CameraBlend(const CameraState& fromState, VirtualCamera* fromCamera, float duration);

    float duration() const { return duration_; }
    float elapsed() const { return elapsed_; }
    bool IsDone() const { return elapsed_ >= duration_; }
    void Advance(float deltaTime) { elapsed_ += deltaTime; }

    // The blended state on the way to the state `to`.
    CameraState State(const CameraState& to) const;

private:
    CameraState fromState_;
    Ref<VirtualCamera> fromCamera_;
    float duration_;
    float elapsed_ = 0;
};

}  // namespace engine
