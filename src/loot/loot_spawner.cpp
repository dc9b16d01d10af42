/*
 * Turns the break of a level object, or a direct Spawn call, into a timed shower of coins. The
 * spawner finds its configuration in Awake or is handed one by Init, and hooks the break events in
 * Start. Spawn credits the session, then hands the visible part to a LootBurst on a separate
 * object, whose coroutine creates the coins and removes that object at the end. The session holds
 * the shared counts: coins earned, and coins still on their way to the counter.
 */
#include "loot/loot_spawner.h"

#include <cmath>

#include "app/g.h"
#include "app/session.h"
#include "config/configs.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/templates/component_registry.h"
#include "util/assets.h"
#include "util/log.h"
#include "vehicle/destroctuble_objects.h"
#include "vehicle/destructible_wall.h"

namespace game {
void LootSpawner::Awake() {
    // A configuration that is already there, from Init or from a copied spawner, wins over the
    // path.
    if (_conf || _confPath.empty()) return;
    G* root = G::Instance();
    if (!root || !root->GetConfigs()) {
        // A level object in a scene without the game around it (a bare track): no coins.
        Log::Warn("LootSpawner.Awake: no configuration to read " + _confPath + " from; it bursts no coins.");
        return;
    }
    _conf = root->GetConfigs()->Get<ConfLootSpawn>(_confPath);
}

void LootSpawner::Start() {
    // The handlers hold a Ref and test it, so a break event raised after the spawner is gone does
    // nothing.
    engine::Ref<LootSpawner> self = this;
    auto burst = [self] {
        if (self) self->Spawn();
    };
    if (auto* object = GetComponent<DestroctubleObjects>()) object->OnBroken.Subscribe(burst);
    if (auto* wall = GetComponent<DestructibleWall>()) wall->OnBroken.Subscribe(burst);
}

void LootSpawner::Init(std::shared_ptr<ConfLootSpawn> conf, LootCoin::MoveTarget coinsTarget) {
    _conf = std::move(conf);
    _coinsTarget = coinsTarget;
    _lootBuffBonus = 1;
}

void LootSpawner::Spawn() {
    if (!_conf || !_conf->items || _conf->items->empty()) return;
    // Rounds to the nearest whole coin, halves away from zero: a bonus of 1.5 on a count of 5
    // gives 7.5, so 8 coins are credited.
    const int total = static_cast<int>(std::lround(_lootBuffBonus * static_cast<float>(_conf->count)));
    if (Session* session = Session::Current()) session->AddEarnedCoins(total);
    auto* holder = engine::GameObject::Create("Loot Burst", transform().parent());
    holder->transform().SetPosition(transform().position());
    holder->AddComponent<LootBurst>()->Run(_conf, _coinsTarget, total);
}

void LootBurst::Run(std::shared_ptr<ConfLootSpawn> conf, LootCoin::MoveTarget target, int total) {
    StartRoutine(SpawnRoutine(std::move(conf), target, total));
}

engine::Routine LootBurst::SpawnRoutine(std::shared_ptr<ConfLootSpawn> conf, LootCoin::MoveTarget target, int total) {
    const std::vector<uint32_t>& items = *conf->items;
    // A bonus above 1 raises the credit but not the number of coin objects: count 10 with bonus 2
    // credits 20 and creates 10. The loop still runs 20 steps, and the last 10 only wait.
    const int made = std::min(total, static_cast<int>(conf->count));
    G* root = G::Instance();
    Session* session = Session::Current();
    const bool countedOnTheWay = session && target == LootCoin::MoveTarget::COUNTER;
    // All of the burst is on its way at once, so the counter never shows a coin before it lands.
    if (countedOnTheWay) session->AddCoinsOnTheWay(made);
    for (int spawned = 0; spawned < total; spawned += LootSpawner::COINS_COUNT_IN_PART) {
        if (spawned < made) {
            // Range leaves out its upper bound, so the index stays inside the list. Each coin is
            // drawn independently, and one item can come up several times.
            const uint32_t item = items[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(items.size())))];
            const std::string& prefab = root->GetConfigs()->Get<ConfLootItem>(item)->prefab;
            // Coins go under the holder's parent, not under the holder, so destroying the holder
            // at the end leaves them flying.
            auto* coin = engine::GameObject::Instantiate(*Assets::Load<engine::GameObject>(prefab), transform().position(),
                                                         engine::kIdentityRotation, transform().parent());
            auto* loot = coin->GetComponent<LootCoin>();
            // The burst's coins are already in the session's counts, so each is marked before Init
            // starts it.
            if (countedOnTheWay) loot->MarkCountedInSession();
            loot->Init(target, true, true, 0, true);
        }
        co_await engine::Seconds{LootSpawner::DELAY_AROUND_SPAWN};
    }
    engine::GameObject::Destroy(gameObject());
}

void LootSpawner::RegisterFields() {
    engine::ComponentRegistry::RegisterEnum<LootCoin::MoveTarget>({{"PLAYER", LootCoin::MoveTarget::PLAYER},
                                                                  {"COUNTER", LootCoin::MoveTarget::COUNTER},
                                                                  {"MARIO", LootCoin::MoveTarget::MARIO}});
    engine::ComponentRegistry::Register<LootSpawner>("LootSpawner")
        .Field("_confPath", &LootSpawner::_confPath)
        .Field("_coinsTarget", &LootSpawner::_coinsTarget)
        .Field("_lootBuffBonus", &LootSpawner::_lootBuffBonus);
}

void LootBurst::RegisterFields() { engine::ComponentRegistry::Register<LootBurst>("LootBurst"); }

}  // namespace game
