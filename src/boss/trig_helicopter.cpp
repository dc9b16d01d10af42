/*
 * When a collider on an accepted layer enters, copies the helicopter under the trigger's own
 * parent, places and turns it, and hands it its target with bombing switched on.
 */
#include "boss/trig_helicopter.h"

#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/templates/component_registry.h"

namespace game {

void TrigHelicopter::OnTriggerEnter(engine::Collider& other) {
    const int layer = other.gameObject()->layer();
    // CAR_LAYER passes whatever once says, while NOT_CAR_LAYER needs it still set. The first
    // accepted entry of either kind clears it, so a car part that comes first also shuts out later
    // NOT_CAR_LAYER entries.
    if (layer != CAR_LAYER && !(layer == NOT_CAR_LAYER && once)) return;
    if (helicopter && spawnPoint) {
        HelicopterControl* bomber = engine::GameObject::Instantiate(*helicopter, transform().parent());
        bomber->transform().SetPosition(spawnPoint->transform().position());
        bomber->transform().SetRotation(engine::EulerDegrees(0, 90, 0));
        bomber->gameObject()->SetActive(true);
        bomber->spawnBomb = true;
        bomber->targePoint = targetPoint;
    }
    once = false;
}

void TrigHelicopter::RegisterFields() {
    engine::ComponentRegistry::Register<TrigHelicopter>("TrigHelicopter")
        .Field("helicopter", &TrigHelicopter::helicopter)
        .Field("targetPoint", &TrigHelicopter::targetPoint)
        .Field("spawnPoint", &TrigHelicopter::spawnPoint)
        .Field("once", &TrigHelicopter::once);
}

}  // namespace game
