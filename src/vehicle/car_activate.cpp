/*
 * Calls SetRide on the listed cars when a collider on a vehicle layer enters, then destroys its
 * own object.
 */
#include "vehicle/car_activate.h"

#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/templates/component_registry.h"
#include "util/vehicle_layers.h"

namespace game {

void CarActivate::OnTriggerEnter(engine::Collider& other) {
    // A second vehicle collider may enter while the destroy is pending; this check keeps the cars
    // from being started twice.
    if (!IsVehicleLayer(other.gameObject()->layer()) || gameObject()->destroyPending()) return;
    for (auto& car : _cars) {
        if (car) car->SetRide();
    }
    engine::GameObject::Destroy(gameObject());
}

void CarActivate::RegisterFields() {
    engine::ComponentRegistry::Register<CarActivate>("CarActivate").Field("_cars", &CarActivate::_cars);
}

}  // namespace game
