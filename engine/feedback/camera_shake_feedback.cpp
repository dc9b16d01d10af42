/*
 * Plays a fading wobble on a camera brain. Playing stores the origin and draws fresh random
 * phases; each tick then scales the amplitudes by intensity and distance and hands the brain a
 * position and a rotation offset.
 */
#include "engine/feedback/camera_shake_feedback.h"

#include <algorithm>

#include "engine/core/clone_map.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/feedback/internal/shake_wave.h"
#include "engine/render/camera.h"
#include "engine/templates/component_registry.h"

namespace engine {

void CameraShakeFeedback::RemapReferences(const CloneMap& map) { map.Remap(brain); }

// Looked up anew on each play and tick, so without an assigned brain the shake follows a change of
// main camera.
CameraBrain* CameraShakeFeedback::TargetBrain() const {
    if (brain) return brain.Get();
    Camera* main = Camera::main();
    return main ? main->GetComponent<CameraBrain>() : nullptr;
}

void CameraShakeFeedback::OnPlay(const Vector3& position) {
    origin_ = position;
    phases_ = RandomShakePhases();
    turnPhases_ = RandomShakePhases();
    // Warned about once per play; ticks without a brain just do nothing.
    if (!TargetBrain()) LogWarning("A camera shake was played with no camera brain to shake.");
}

void CameraShakeFeedback::OnTick(float elapsed) {
    CameraBrain* target = TargetBrain();
    if (!target) return;
    float strength = intensity();
    if (range > 0.0f) {
        const float distance = glm::distance(target->OutputState().position, origin_);
        // With range 10, a camera 4 away gets 0.6 of the strength; at 15 the clamp gives 0 instead
        // of a negative, inverted shake.
        strength *= std::max(0.0f, 1.0f - distance / range);
    }
    // Separate phases keep the turn from swinging in step with the shift.
    target->AddOutputOffset(ShakeOffset(amplitude * strength, frequency, phases_, elapsed, Fade()),
                            ShakeOffset(rotationAmplitude * strength, frequency, turnPhases_, elapsed, Fade()));
}

void CameraShakeFeedback::RegisterFields() {
    auto shake = ComponentRegistry::Register<CameraShakeFeedback>("CameraShakeFeedback");
    RegisterSharedFields(shake)
        .Field("amplitude", &CameraShakeFeedback::amplitude)
        .Field("rotationAmplitude", &CameraShakeFeedback::rotationAmplitude)
        .Field("frequency", &CameraShakeFeedback::frequency)
        .Field("range", &CameraShakeFeedback::range)
        .Field("brain", &CameraShakeFeedback::brain);
}

}  // namespace engine
