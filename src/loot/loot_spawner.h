#pragma once
// Coins bursting out of a level object: Spawn() counts the burst's coins in the session at
// once, then throws them out of the object one every 0.07 s; they hop on the ground, wait
// and fly to their target (the on-screen counter, or a fixed point). A spawner on a
// breakable object or wall bursts when it breaks.

#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/routine.h"
#include "generated/configs.h"
#include "loot/loot_coin.h"

namespace game {

struct LootSpawnerFields {
    std::string _confPath;  // id of the ConfLootSpawn entry
    LootCoin::MoveTarget _coinsTarget = LootCoin::MoveTarget::COUNTER;
    float _lootBuffBonus = 1;
};

class LootSpawner : public engine::Component, public LootSpawnerFields {
public:
    static void RegisterFields();

    static constexpr int COINS_COUNT_IN_PART = 1;
    static constexpr float DELAY_AROUND_SPAWN = 0.07f;

    LootSpawner() = default;
    LootSpawner(const LootSpawner& other) : Component(other), LootSpawnerFields(other), _conf(other._conf) {}

    void Init(std::shared_ptr<ConfLootSpawn> conf, LootCoin::MoveTarget coinsTarget);
    void Spawn();
    const std::shared_ptr<ConfLootSpawn>& Conf() const { return _conf; }

protected:
    void Awake() override;
    void Start() override;

private:
    std::shared_ptr<ConfLootSpawn> _conf;
};

// Runs one burst on its own object under the level, so the burst goes on when the object
// that burst is gone, and goes away when it is done.
class LootBurst : public engine::Component {
public:
    static void RegisterFields();

    void Run(std::shared_ptr<ConfLootSpawn> conf, LootCoin::MoveTarget target, int total);

private:
    engine::Routine SpawnRoutine(std::shared_ptr<ConfLootSpawn> conf, LootCoin::MoveTarget target, int total);
};

}  // namespace game
