/*
 * Handles a bomb's fall and its explosion. Update decides when the fall ends and FixedUpdate does
 * the falling, while trigger contacts lead to GoOff whether the bomb is falling or at rest.
 * Whoever creates a bomb should set its type and target point straight away, as the defaults are a
 * ground bomb and a target height of 0.
 */
#include "opponents/helicopter_bombs.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/templates/component_registry.h"
#include "util/live_list.h"
#include "util/vehicle_layers.h"

namespace game {
// Every bomb is listed from Awake until OnDestroy; the two calls must stay paired so that the list
// holds no destroyed bomb.
void HelicopterBombs::Awake() { LiveList<HelicopterBombs>::Add(*this); }
void HelicopterBombs::OnDestroy() { LiveList<HelicopterBombs>::Remove(*this); }

void HelicopterBombs::Update() {
    // Nothing here turns the fall on again. The bomb stops a little below the target, as one step
    // at speed 20 covers 0.4 units in 0.02 seconds.
    if (targetPoint.y > transform().position().y) fallActive = false;
}

void HelicopterBombs::FixedUpdate() {
    if (!fallActive) return;
    transform().Translate(engine::Vector3{0, -speed * engine::Time::fixedDeltaTime(), 0});
}

void HelicopterBombs::OnTriggerEnter(engine::Collider& other) {
    // Destruction is deferred, so a second contact could still arrive after GoOff and create
    // another boom.
    if (gameObject()->destroyPending()) return;
    const int layer = other.gameObject()->layer();
    engine::LogDebug("Bum1");
    if (IsVehicleLayer(layer)) {
        GoOff();
        return;
    }
    if (_type != BombTipe::GROUND) return;
    engine::LogDebug("Bum2");
    if (layer != GROUND_LAYER) return;
    engine::LogDebug("Bum2");
    GoOff();
}

void HelicopterBombs::GoOff() {
    if (boom) {
        // Placed under the bomb's parent, not the bomb, so it is not destroyed with it.
        engine::GameObject* made = engine::GameObject::Instantiate(*boom, transform().position(), engine::kIdentityRotation,
                                                                   transform().parent());
        made->SetActive(true);
    }
    engine::GameObject::Destroy(gameObject());
}

void HelicopterBombs::RegisterFields() {
    // Gives the enum's values names, so that the _type field can be written as GROUND or DRILL.
    engine::ComponentRegistry::RegisterEnum<BombTipe>({{"GROUND", BombTipe::GROUND}, {"DRILL", BombTipe::DRILL}});
    engine::ComponentRegistry::Register<HelicopterBombs>("HelicopterBombs")
        .Field("_type", &HelicopterBombs::_type)
        .Field("speed", &HelicopterBombs::speed)
        .Field("boom", &HelicopterBombs::boom)
        .Field("fallActive", &HelicopterBombs::fallActive)
        .Field("targetPoint", &HelicopterBombs::targetPoint);
}

}  // namespace game
