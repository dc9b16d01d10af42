/*
 * Gathers the RegisterFields calls of the loot components behind one function, so a caller needs a
 * single call; a new component here that templates must name has to join the list.
 */
#include "loot/loot_components.h"

#include "loot/coin_camera.h"
#include "loot/coins_counter_window.h"
#include "loot/enemy_info.h"
#include "loot/loot_coin.h"
#include "loot/loot_spawner.h"
#include "loot/money.h"
#include "loot/screen_coins.h"

namespace game {

void RegisterLootComponents() {
    CoinCamera::RegisterFields();
    LootCoin::RegisterFields();
    LootSpawner::RegisterFields();
    LootBurst::RegisterFields();
    Money::RegisterFields();
    EnemyInfo::RegisterFields();
    ScreenCoins::RegisterFields();
    CoinsCounterWindow::RegisterFields();
}

}  // namespace game
