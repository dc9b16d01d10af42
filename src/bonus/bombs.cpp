/*
 * Destroys an object entering the trigger if its name, after ClearName, is exactly one of three.
 * Other objects pass unharmed, and the bomb itself stays in place.
 */
#include "bonus/bombs.h"

#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/templates/component_registry.h"
#include "util/game_object_extensions.h"

namespace game {

void bombs::OnTriggerEnter(engine::Collider& other) {
    engine::GameObject* touched = other.gameObject();
    const std::string name = ClearName(touched->name());
    if (name == "Plane" || name == "Car" || name == "Capsule") engine::GameObject::Destroy(touched);
}

void bombs::RegisterFields() { engine::ComponentRegistry::Register<bombs>("bombs"); }

}  // namespace game
