/*
 * Moves the cow by writing its transform each physics step and settles its end in a single trigger
 * callback. OnTriggerEnter sorts what was touched by layer, pays or puffs, then clears `dead`,
 * reports to the spawner and destroys the cow. SpawnFlyCows ends its run by counting these
 * reports, so a cow has to report exactly once.
 */
#include "bonus/cow_down.h"

#include "bonus/bonus_layers.h"
#include "bonus/layout_lookup.h"
#include "bonus/spawn_fly_cows.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/templates/component_registry.h"
#include "loot/money.h"
#include "util/vehicle_layers.h"

namespace game {

void CowDown::Start() {
    if (engine::GameObject* spawner = FindInLayout(transform(), "Spawner")) {
        spawnCows = spawner->GetComponent<SpawnFlyCows>();
    }
    // Each axis draws its own rate. FixedUpdate hands these to Rotate without the step length, so
    // they are amounts per physics step, not per second.
    speedX = engine::Random::Range(-speedRot, speedRot);
    speedY = engine::Random::Range(-speedRot, speedRot);
    speedZ = engine::Random::Range(-speedRot, speedRot);
}

void CowDown::FixedUpdate() {
    engine::Vector3 at = transform().position();
    at.y -= speed * engine::Time::fixedDeltaTime();
    transform().SetPosition(at);
    transform().Rotate({speedX, speedY, speedZ});
}

void CowDown::OnTriggerEnter(engine::Collider& other) {
    const int layer = other.gameObject()->layer();
    // The cow may touch both vehicle and ground before its destruction takes effect; this flag
    // lets only the first of them count.
    if (!dead) return;
    if (layer == VEHICLE_LAYER) {
        PayCoins();
        // A caught cow enters both tallies: `caught` here and `dead` through CowDead below.
        if (spawnCows) spawnCows->CowCaught();
    } else if (layer == BONUS_GROUND_LAYER) {
        if (effect) engine::GameObject::Instantiate(*effect, transform().position(), engine::kIdentityRotation, transform().parent())->SetActive(true);
    } else {
        // Leaving before the flag is cleared lets a cow that brushed something else fall on and
        // still be caught or land.
        return;
    }
    dead = false;
    if (spawnCows) spawnCows->CowDead();
    engine::GameObject::Destroy(gameObject());
}

void CowDown::PayCoins() {
    if (!coin) return;
    for (int i = 0; i < value; ++i) {
        // The coins go under the cow's parent, not under the cow, so they outlive it.
        engine::GameObject* made =
            engine::GameObject::Instantiate(*coin, transform().position(), engine::kIdentityRotation, transform().parent());
        made->SetActive(true);
        if (auto* money = made->GetComponent<Money>()) {
            money->isGet = true;
            // The coins are staggered by index: with `value` 3 the counts are 0.2, 0.3 and 0.4.
            money->count = static_cast<float>(i) / 10 + 0.2f;
        }
    }
}

void CowDown::RegisterFields() {
    engine::ComponentRegistry::Register<CowDown>("CowDown")
        .Field("speed", &CowDown::speed)
        .Field("coin", &CowDown::coin)
        .Field("effect", &CowDown::effect)
        .Field("speedRot", &CowDown::speedRot)
        .Field("value", &CowDown::value);
}

}  // namespace game
