/*
 * Mixes a source and a target state by eased elapsed time; the source is read afresh on each call
 * while its camera is live, with the frozen state as the fallback.
 */
#include "engine/cameras/camera_blend.h"

#include "engine/cameras/virtual_camera.h"

namespace engine {

CameraBlend::CameraBlend(const CameraState& fromState, VirtualCamera* fromCamera, float duration)
    : fromState_(fromState), fromCamera_(fromCamera), duration_(duration) {}

CameraState CameraBlend::State(const CameraState& to) const {
    const VirtualCamera* source = fromCamera_.Get();
    const CameraState& from = source && source->isActiveAndEnabled() ? source->State() : fromState_;
    return BlendStates(from, to, EaseInOut(elapsed_ / duration_));
}

}  // namespace engine
