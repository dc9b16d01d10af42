/*
 * Adds a wobble to an object's local position. OnPlay picks the object and the phases, OnTick
 * hands each new offset to MoveBy, and OnStop asks for a zero offset; between these calls applied_
 * holds the part of the position that belongs to the shake.
 */
#include "engine/feedback/position_shake_feedback.h"

#include "engine/core/clone_map.h"
#include "engine/core/game_object.h"
#include "engine/feedback/internal/shake_wave.h"
#include "engine/templates/component_registry.h"

namespace engine {

void PositionShakeFeedback::RemapReferences(const CloneMap& map) { map.Remap(target); }

void PositionShakeFeedback::OnPlay(const Vector3& /*position*/) {
    // Kept for the whole play, so changing target midway does not leave the old object displaced.
    shaken_ = target ? target.Get() : gameObject();
    applied_ = Vector3{0, 0, 0};
    phases_ = RandomShakePhases();
}

void PositionShakeFeedback::OnTick(float elapsed) {
    MoveBy(ShakeOffset(amplitude * intensity(), frequency, phases_, elapsed, Fade()));
}

void PositionShakeFeedback::OnStop() { MoveBy(Vector3{0, 0, 0}); }

void PositionShakeFeedback::MoveBy(const Vector3& offset) {
    if (GameObject* object = shaken_.Get()) {
        Transform& t = object->transform();
        // With applied_ at 0.1 and a new offset of 0.04, a coordinate of 5.1 becomes 5.04.
        t.SetLocalPosition(t.localPosition() - applied_ + offset);
    }
    applied_ = offset;
}

void PositionShakeFeedback::RegisterFields() {
    auto shake = ComponentRegistry::Register<PositionShakeFeedback>("PositionShakeFeedback");
    RegisterSharedFields(shake)
        .Field("target", &PositionShakeFeedback::target)
        .Field("amplitude", &PositionShakeFeedback::amplitude)
        .Field("frequency", &PositionShakeFeedback::frequency);
}

}  // namespace engine
