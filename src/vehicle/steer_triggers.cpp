/*
 * Both triggers pick objects by layer and act once on entry. Nothing is undone on exit, so the new
 * speed or heading outlasts the visit.
 */
#include "vehicle/steer_triggers.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/templates/component_registry.h"
#include "engine/tween/tweens.h"
#include "opponents/enemy_want_kill.h"

namespace game {

void ChangeSpeed::OnTriggerEnter(engine::Collider& other) {
    engine::GameObject& object = *other.gameObject();
    engine::LogInfo("Change:" + object.name());
    if (object.layer() != ENEMY_LAYER) return;
    // Searched for up the hierarchy, as the collider may sit on a child; if no enemy is found, no
    // speed changes.
    if (auto* enemy = object.GetComponentInParent<EnemyWantKill>()) enemy->speed = setSpeed;
    engine::LogInfo("Change2:" + object.name());
}

void TrigChangeRot::OnTriggerEnter(engine::Collider& other) {
    if (other.gameObject()->layer() != TURNABLE_LAYER) return;
    // Turns the collider's own object, not its parent, and brings x and z to 0 as well.
    engine::Tweens::Rotate(other.transform(), engine::Vector3{0, targetRotY, 0}, TURN_SECONDS);
}

void ChangeSpeed::RegisterFields() {
    engine::ComponentRegistry::Register<ChangeSpeed>("ChangeSpeed").Field("setSpeed", &ChangeSpeed::setSpeed);
}

void TrigChangeRot::RegisterFields() {
    engine::ComponentRegistry::Register<TrigChangeRot>("TrigChangeRot").Field("targetRotY", &TrigChangeRot::targetRotY);
}

}  // namespace game
