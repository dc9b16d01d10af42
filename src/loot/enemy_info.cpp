/*
 * Turns hits into coins, lost hit points and bombs thrown in answer. Damage does the counting and
 * only raises spawnActive; Update then throws the bombs one by one, so a volley is spread over
 * frames. Touches by the player's vehicle go through the same Damage call, filtered so that one
 * run-in is one hit. Start has to fill both countdowns from the template's values first.
 */
#include "loot/enemy_info.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/templates/component_registry.h"
#include "loot/money.h"
#include "vehicle/player_control.h"

namespace game {
namespace {

constexpr float kCoinDelay = 0.2f;

}  // namespace

void EnemyInfo::Start() {
    minus = spawnBomb;
    bCount = bombCount;
}

void EnemyInfo::Damage(int HP) {
    // With spawnBomb = 5 the countdown goes 4, 3, 2, 1, 0: the fifth hit starts a volley and
    // refills it.
    if (--minus <= 0) {
        spawnActive = true;
        minus = spawnBomb;
    }
    hp -= HP;
    if (!coin) {
        engine::LogWarning("EnemyInfo: " + gameObject()->name() + " has no coin template; a hit drops nothing.");
    } else {
        // The coins go under the level, so they fly on when a broken target is gone.
        for (int i = 0; i < HP; ++i) {
            engine::GameObject* made = engine::GameObject::Instantiate(*coin, transform().position(), engine::kIdentityRotation,
                                                                       transform().parent());
            made->SetActive(true);
            if (auto* money = made->GetComponent<Money>()) {
                money->isGet = true;
                money->count = kCoinDelay;
            }
        }
    }
    // Without touchDamage the target stays in place at zero hit points and still drops coins when
    // hit, but throws no more bombs.
    if (touchDamage > 0 && hp <= 0) engine::GameObject::Destroy(gameObject());
}

void EnemyInfo::Update() {
    // The timer also runs down while no volley is active, so the first bomb usually comes at the
    // next Update. With bombCount = 2 and spawnCount = 0.5 the second follows about half a second
    // later and ends the volley.
    if (spawnActive && spawn <= 0 && hp > 0) {
        ThrowBomb();
        if (--bCount <= 0) {
            spawnActive = false;
            bCount = bombCount;
        }
        spawn = spawnCount;
    } else {
        spawn -= engine::Time::deltaTime();
    }
}

void EnemyInfo::ThrowBomb() {
    if (!bomb) return;
    engine::GameObject::Instantiate(*bomb, transform().position(), engine::kIdentityRotation, transform().parent())
        ->SetActive(true);
}

void EnemyInfo::OnTriggerEnter(engine::Collider& other) {
    if (touchDamage <= 0 || !other.gameObject()->GetComponentInParent<PlayerControl>()) return;
    if (vehicleTouches_++ == 0) Damage(touchDamage);  // one hit per run-in, however many parts touch
}

void EnemyInfo::OnTriggerExit(engine::Collider& other) {
    // Balances the count made on entering: two colliders take it to 2, and only when both have
    // left can a new run-in hurt. The check for more than 0 ignores an exit whose entry was not
    // counted, which would otherwise push the count below zero.
    if (vehicleTouches_ > 0 && other.gameObject()->GetComponentInParent<PlayerControl>()) --vehicleTouches_;
}

void EnemyInfo::RegisterFields() {
    engine::ComponentRegistry::Register<EnemyInfo>("EnemyInfo")
        .Field("bomb", &EnemyInfo::bomb)
        .Field("coin", &EnemyInfo::coin)
        .Field("traectory", &EnemyInfo::traectory)
        .Field("effcet", &EnemyInfo::effcet)
        .Field("hp", &EnemyInfo::hp)
        .Field("spawnBomb", &EnemyInfo::spawnBomb)
        .Field("bombCount", &EnemyInfo::bombCount)
        .Field("spawnCount", &EnemyInfo::spawnCount)
        .Field("touchDamage", &EnemyInfo::touchDamage);
}

}  // namespace game
