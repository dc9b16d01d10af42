/*
 * Moves the shot toward `enemy` by at most one step's distance per physics step and ends it on
 * contact with the cow layer. The target's position is read anew each step, so a cow that moves is
 * still followed.
 */
#include "bonus/ufo_bullet.h"

#include "bonus/bonus_layers.h"
#include "bonus/cow_animations.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/templates/component_registry.h"

namespace game {

void UfoBullet::FixedUpdate() {
    // With no target the shot stays where it is.
    if (!enemy) return;
    transform().SetPosition(
        engine::MoveTowards(transform().position(), enemy->transform().position(), speed * engine::Time::fixedDeltaTime()));
}

void UfoBullet::OnTriggerEnter(engine::Collider& other) {
    if (other.gameObject()->layer() != BONUS_COW_LAYER) return;
    if (enemy) {
        if (auto* cow = enemy->GetComponent<CowAnimations>()) cow->SetAnim(nullptr);
    }
    engine::GameObject::Destroy(gameObject());
}

void UfoBullet::RegisterFields() {
    engine::ComponentRegistry::Register<UfoBullet>("UfoBullet")
        .Field("speed", &UfoBullet::speed)
        .Field("enemy", &UfoBullet::enemy);
}

}  // namespace game
