// A burst of coins out of a broken object: counted in the level's tally at once, thrown
// out one every 0.07 s, and shown on the counter only as they arrive.

#include <gtest/gtest.h>

#include "config/configs.h"
#include "engine/core/scene_manager.h"
#include "loot/coins_counter_window.h"
#include "loot/loot_coin.h"
#include "loot/loot_spawner.h"
#include "support/screens_fixture.h"

namespace screenstest {
namespace {

using game::LootCoin;

// Bursts coins from a spawner set up with the crate config and aimed at the counter. Three figures
// are followed: the session's earned coins, which jump as soon as Spawn is called, the LootCoin
// objects in the scene, and the arrived coins, which the label follows.
class LootSpawnerTest : public ScreensTest {
protected:
    game::LootSpawner& Spawner() {
        auto* object = engine::GameObject::Create("Crate");
        auto* spawner = object->AddComponent<game::LootSpawner>();
        spawner->Init(game::G::Instance()->GetConfigs()->Get<game::ConfLootSpawn>("@loot/spawns/crate"),
                      LootCoin::MoveTarget::COUNTER);
        return *spawner;
    }
    static int Coins() { return static_cast<int>(engine::SceneManager::Current().FindObjectsOfType<LootCoin>().size()); }
};

TEST_F(LootSpawnerTest, ABurstCountsItsCoinsAtOnceThrowsThemOutInTurnAndTheCounterCountsThemAsTheyArrive) {
    auto* counter = windows->ShowWindow<game::CoinsCounterWindow>();
    game::LootSpawner& spawner = Spawner();
    ASSERT_EQ(spawner.Conf()->count, 5u);
    session().AddEarnedCoins(2);
    counter->SyncCoinsCounterWithSession();
    spawner.Spawn();
    EXPECT_EQ(session().EarnedCoins(), 7) << "counted before any coin has landed";
    Frames(1, 0.07);
    // Taken as a baseline, so the check concerns only the rate: three more frames of 0.07 s bring
    // three more coins.
    const int first = Coins();
    Frames(3, 0.07);
    EXPECT_EQ(Coins() - first, 3) << "one coin every 0.07 s";
    Frames(10, 0.07);
    // About 0.98 s after the burst, only the 2 coins added beforehand count as arrived; the 5
    // thrown ones later make it 7.
    EXPECT_EQ(session().CoinsArrived(), 2) << "none has reached the counter yet";
    Frames(12, 0.1);
    EXPECT_EQ(counter->_coinsCount->text(), "2");
    Frames(40, 0.1);
    EXPECT_EQ(Coins(), 0) << "every coin flew into the counter and is gone";
    EXPECT_EQ(session().CoinsArrived(), 7);
    EXPECT_EQ(counter->_coinsCount->text(), "7");
}

TEST_F(LootSpawnerTest, ABurstWithoutItemsOrWithAZeroBonusMakesNoCoins) {
    game::LootSpawner& spawner = Spawner();
    // The config still asks for 5 coins, yet a zero bonus leaves both the tally and the scene
    // empty.
    spawner._lootBuffBonus = 0;
    spawner.Spawn();
    Frames(5, 0.07);
    EXPECT_EQ(session().EarnedCoins(), 0);
    EXPECT_EQ(Coins(), 0);
}

}  // namespace
}  // namespace screenstest
