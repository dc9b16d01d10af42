#pragma once
// A shower of coins in front of the camera that fly into the coin counter when told: how
// the reward screens show coins being paid out.

#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "loot/loot_coin.h"

namespace game {

class ScreenCoins : public engine::Component {
public:
    static void RegisterFields();

    static constexpr const char* COIN_PATH = "Objects/Loot/Coin";
    static constexpr int TEST_COINS = 15;

    ScreenCoins() = default;
    ScreenCoins(const ScreenCoins& other) : engine::Component(other) {}

    void Init(int count);
    std::vector<engine::Ref<LootCoin>> CreateCoins(int count);
    // Sends the coins off one after another, 1 to 4 frames apart.
    engine::Routine MoveCoins();

    void TestInit() { Init(TEST_COINS); }
    void TestMoveCoins() { StartRoutine(MoveCoins()); }

    const std::vector<engine::Ref<LootCoin>>& coins() const { return _coins; }

protected:
    void OnDisable() override;

private:
    std::vector<engine::Ref<LootCoin>> _coins;
};

}  // namespace game
