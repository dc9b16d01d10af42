/*
 * Reacts to a vehicle's collision by changing the object's layer and pushing its body at the
 * contact point.
 */
#include "vehicle/hitobjects.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/physics/physics_types.h"
#include "engine/templates/component_registry.h"
#include "util/vehicle_layers.h"

namespace game {

void Hitobjects::Start() { body = GetComponent<engine::Rigidbody>(); }

void Hitobjects::OnCollisionEnter(const engine::Collision& collision) {
    if (!IsVehicleLayer(collision.gameObject()->layer())) return;
    // The layer changes even when there is no body or contact to push. The push is 1000 along each
    // of two axes, about 1414 in all.
    gameObject()->SetLayer(KNOCKED_LAYER);
    engine::LogInfo("touch");
    if (body && collision.contactCount() > 0) {
        body->AddForceAtPosition((transform().right() + transform().up()) * KNOCK_FORCE, collision.GetContact(0).point);
    }
}

void Hitobjects::RegisterFields() { engine::ComponentRegistry::Register<Hitobjects>("Hitobjects"); }

}  // namespace game
