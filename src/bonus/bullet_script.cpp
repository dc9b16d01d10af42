/*
 * Ends a bonus bullet by age or by its first valid hit. Update() counts the lifetime down, and
 * OnTriggerEnter() sorts what was touched into the vehicle, a living target or something to fly
 * through.
 */
#include "bonus/bullet_script.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/templates/component_registry.h"
#include "loot/enemy_info.h"
#include "util/vehicle_layers.h"

namespace game {

void BulletScript::Update() {
    lifeofTime -= engine::Time::deltaTime();
    if (lifeofTime <= 0) engine::GameObject::Destroy(gameObject());
}

void BulletScript::OnTriggerEnter(engine::Collider& other) {
    // A bullet touching several colliders before it is gone would otherwise deal its damage more
    // than once.
    if (spent_) return;
    if (IsVehicleLayer(other.gameObject()->layer())) {
        spent_ = true;
        engine::GameObject::Destroy(gameObject());
        return;
    }
    // A bullet without damage passes through targets and ends only at the vehicle or by age.
    if (damage <= 0) return;
    auto* target = other.gameObject()->GetComponentInParent<EnemyInfo>();
    // Targets already at 0 hit points do not stop the bullet, so it can still hit one behind them.
    if (!target || target->hp <= 0) return;
    spent_ = true;
    target->Damage(damage);
    engine::GameObject::Destroy(gameObject());
}

void BulletScript::RegisterFields() {
    engine::ComponentRegistry::Register<BulletScript>("BulletScript")
        .Field("lifeofTime", &BulletScript::lifeofTime)
        .Field("damage", &BulletScript::damage);
}

}  // namespace game
