/*
 * Hands its two values to the Control found on the entering object or above it, since colliders
 * may sit on child parts; objects without one pass without effect.
 */
#include "bonus/turbo.h"

#include "bonus/control.h"
#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/templates/component_registry.h"

namespace game {

void Turbo::OnTriggerEnter(engine::Collider& other) {
    if (auto* control = other.gameObject()->GetComponentInParent<Control>()) control->AddTurbo(speed, time);
}

void Turbo::RegisterFields() {
    engine::ComponentRegistry::Register<Turbo>("Turbo").Field("speed", &Turbo::speed).Field("time", &Turbo::time);
}

}  // namespace game
