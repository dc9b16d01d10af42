#pragma once
// Shakes the view: offsets the camera brain's output, along the camera's own axes, by a
// fading wobble. The brain's pose itself is never changed, so the camera ends exactly
// where its virtual cameras put it.

#include "engine/cameras/camera_brain.h"
#include "engine/core/object.h"
#include "engine/feedback/feedback.h"

namespace engine {

class CameraShakeFeedback : public Feedback {
public:
    static void RegisterFields();

    Vector3 amplitude{0.2f, 0.2f, 0};      // world units at intensity 1
    Vector3 rotationAmplitude{0, 0, 2};    // degrees at intensity 1
    float frequency = 20;                  // swings per second
    // 0: as strong everywhere; otherwise the strength falls linearly with the camera's
    // distance from the played position, to nothing at this distance.
    float range = 0;
    Ref<CameraBrain> brain;                // null: the brain on the main camera

    void RemapReferences(const CloneMap& map) override;

protected:
    void OnPlay(const Vector3& position) override;
    void OnTick(float elapsed) override;

private:
    CameraBrain* TargetBrain() const;

    Vector3 origin_{0, 0, 0};
    Vector3 phases_{0, 0, 0};
    Vector3 turnPhases_{0, 0, 0};
};

}  // namespace engine
