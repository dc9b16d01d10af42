/*
 * Aims in FixedUpdate and shoots from Update, both at the vehicle that Start looked up once.
 * Update first turns away turrets that cannot fire, then runs the reload countdown, then tests the
 * range, and only then calls Fire and rearms `reload_`. A shot is sent to where the vehicle is at
 * that moment, without leading it.
 */
#include "bonus/gun_controller.h"

#include <glm/geometric.hpp>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/physics/rigidbody.h"
#include "engine/templates/component_registry.h"
#include "loot/enemy_info.h"
#include "util/game_object_extensions.h"

namespace game {

void GunController::Start() { player = FindLevelPlayer(transform()); }

void GunController::FixedUpdate() {
    if (player) transform().LookAt(player->transform().position());
}

// A turret whose hit points are gone is shot down and fires no more.
bool GunController::ShotDown() const {
    // A turret with no EnemyInfo on it or above it cannot be shot down.
    const auto* hitPoints = gameObject()->GetComponentInParent<EnemyInfo>();
    return hitPoints && hitPoints->hp <= 0;
}

void GunController::Update() {
    if (!bullet || fireEvery <= 0 || !player || ShotDown()) return;
    // The countdown also runs while the vehicle is out of range and may pass below zero, so a
    // turret that has waited long enough fires in the first frame the vehicle is near. Rearming
    // sets a full `fireEvery`, so missed shots are not made up.
    reload_ -= engine::Time::deltaTime();
    if (reload_ > 0) return;
    if (glm::length(player->transform().position() - transform().position()) > range) return;
    Fire();
    reload_ = fireEvery;
}

void GunController::Fire() {
    const engine::Vector3 from = muzzle ? muzzle->transform().position() : transform().position();
    const engine::Vector3 to = player->transform().position();
    // With both points equal there is no direction, and normalizing a zero vector would give the
    // bullet an invalid velocity.
    if (glm::length(to - from) <= 0) return;
    engine::GameObject* shot = engine::GameObject::Instantiate(*bullet, from, engine::kIdentityRotation, transform().parent());
    shot->SetActive(true);
    if (auto* body = shot->GetComponent<engine::Rigidbody>()) body->SetVelocity(glm::normalize(to - from) * bulletSpeed);
}

void GunController::RegisterFields() {
    engine::ComponentRegistry::Register<GunController>("GunController")
        .Field("bullet", &GunController::bullet)
        .Field("muzzle", &GunController::muzzle)
        .Field("fireEvery", &GunController::fireEvery)
        .Field("bulletSpeed", &GunController::bulletSpeed)
        .Field("range", &GunController::range);
}

}  // namespace game
