/*
 * Moves the gun to `player` every frame, casts a ray ahead and fires when the ray hits and the
 * countdown has run out. Only the position is copied, so the gun's own rotation decides where it
 * looks and shoots. Firing and counting down are separate branches: a frame does one or the other.
 */
#include "bonus/gun_script.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/templates/component_registry.h"

namespace game {
namespace {

// Layer masks hold one bit per layer, so this selects layer 11 alone.
constexpr int kEnemiesOnly = 1 << 11;

}  // namespace

void GunScript::Start() {
    if (player) transform().SetPosition(player->transform().position());
    // Until this runs the mask is 0, which selects no layer.
    layerMask = kEnemiesOnly;
}

void GunScript::Update() {
    if (!player) return;
    transform().SetPosition(player->transform().position());
    const engine::Vector3 ahead = transform().right();
    // Collide makes the ray report trigger colliders too, so an enemy made only of triggers is
    // still seen.
    const bool enemyAhead = engine::Physics::Raycast(transform().position(), ahead, reach,
                                                     static_cast<uint32_t>(layerMask),
                                                     engine::QueryTriggerInteraction::Collide);
    if (count <= 0 && enemyAhead) {
        if (bullet) {
            engine::GameObject* shot = engine::GameObject::Instantiate(*bullet, transform().position(),
                                                                       engine::kIdentityRotation, transform().parent());
            shot->SetActive(true);
            if (auto* body = shot->GetComponent<engine::Rigidbody>()) body->SetVelocity(ahead * speed);
        }
        count = gunCount;
    } else {
        // This also runs with no enemy ahead, so after a quiet stretch the next enemy is shot at
        // immediately. With frames of 0.125 s the default 0.5 takes four frames to run down, and
        // the shot falls on the fifth.
        count -= engine::Time::deltaTime();
    }
}

void GunScript::RegisterFields() {
    engine::ComponentRegistry::Register<GunScript>("GunScript")
        .Field("player", &GunScript::player)
        .Field("bullet", &GunScript::bullet)
        .Field("gunCount", &GunScript::gunCount)
        .Field("speed", &GunScript::speed)
        .Field("reach", &GunScript::reach);
}

}  // namespace game
