// What the vehicle does when it meets the track's volumes: dig volumes turn it into a
// drill, ground landing a plane, damaging volumes knock it back.

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "vehicle/health_component.h"
#include "vehicle/player_control.h"

namespace game {
namespace {

using engine::LayerMask;

int LayerOf(const engine::Collider& collider) { return collider.gameObject()->layer(); }

}  // namespace

void PlayerControl::OnTriggerEnter(engine::Collider& other) {
    if (!contacts_.Enter(other)) return;
    const int layer = LayerOf(other);
    if (layer == LayerMask::NameToLayer("Objects")) engine::LogInfo("Ouch");
    if (layer == LayerMask::NameToLayer("Water") && type_ != VehicleType::DRILL) type_ = VehicleType::DRILL;
    if (layer == LayerMask::NameToLayer("Ground")) MeetGround();
    if (_punchLayerMask.Contains(layer)) TakeHit(other);
}

// Also while the touch lasts, not only when it begins: a plane that takes off still
// touches the ground for a moment, and one let go then would otherwise nose down
// into the ground it already touches and never land.
void PlayerControl::MeetGround() {
    if (type_ != VehicleType::PLANE) return;
    if (directionChosen) {
        type_ = VehicleType::CAR;
    } else if (direction.y <= DRAG_THRESHOLD) {
        type_ = VehicleType::DRILL;
    }
}

void PlayerControl::TakeHit(const engine::Collider& volume) {
    _punchActive = true;
    _forceTimer = _forcetTime;
    _health->ApplyDamage(COLLISION_DAMGE);
    Spawn(*_hitEffect, volume.ClosestPointOnBounds(transform().position()));
}

void PlayerControl::OnTriggerStay(engine::Collider& other) {
    if (LayerOf(other) == LayerMask::NameToLayer("Ground")) MeetGround();
    if (LayerOf(other) != DIG_LAYER) return;
    type_ = VehicleType::DRILL;
    if (!inGround) hittedGround = other.gameObject();
    inGround = true;
}

void PlayerControl::OnTriggerExit(engine::Collider& other) {
    if (!contacts_.Exit(other)) return;
    if (LayerOf(other) == DIG_LAYER) LeaveDigVolume(other);
}

void PlayerControl::LeaveDigVolume(const engine::Collider& volume) {
    onGround = false;
    inGround = false;

    // The crater faces along the way out, squared to the nearest quarter turn in pitch.
    engine::Transform& crater = Spawn(*_crater, volume.ClosestPoint(transform().position()))->transform();
    crater.LookAt(crater.position() + transform().right());
    engine::Vector3 angles = crater.eulerAngles();
    angles.x = std::round(angles.x / 90) * 90;
    crater.SetEulerAngles(angles);

    if (directionChosen) {
        type_ = VehicleType::CAR;
        LevelOut();
    } else {
        type_ = VehicleType::PLANE;
    }
}

engine::GameObject* PlayerControl::Spawn(const engine::GameObject& original, const engine::Vector3& position) const {
    return engine::GameObject::Instantiate(original, position, engine::kIdentityRotation, transform().parent());
}

}  // namespace game
