// A target with hit points: each hit drops as many coins as its damage, and those coins
// are banked in the race's coins as they leave and counted on the counter as they land;
// every fifth hit it answers with two bombs half a second apart.

#include <gtest/gtest.h>

#include "engine/core/scene_manager.h"
#include "engine/resources/resources.h"
#include "loot/coins_counter_window.h"
#include "loot/enemy_info.h"
#include "loot/money.h"
#include "opponents/helicopter_bombs.h"
#include "support/screens_fixture.h"

namespace screenstest {
namespace {

class EnemyInfoTest : public ScreensTest {
protected:
    game::EnemyInfo& Target() {
        auto* object = engine::GameObject::Create("Target");
        auto* target = object->AddComponent<game::EnemyInfo>();
        target->coin = engine::Resources::Load<engine::GameObject>("Objects/Loot/Money");
        target->bomb = engine::Resources::Load<engine::GameObject>("Objects/Hazards/Bomb");
        return *target;
    }
    template <typename T>
    static int Count() {
        return static_cast<int>(engine::SceneManager::Current().FindObjectsOfType<T>().size());
    }
};

TEST_F(EnemyInfoTest, EveryFifthHitAnswersWithTwoBombsHalfASecondApartAndEachPointOfDamageDropsACoin) {
    game::EnemyInfo& target = Target();
    Frames(1, 0.02);
    // hits 1..4 bring no bombs; the 5th does, then five more hits are needed again
    const int bombsAfterHit[] = {0, 0, 0, 0, 2, 2, 2, 2, 2, 4};
    for (int hit = 0; hit < 10; ++hit) {
        target.Damage(2);
        Frames(30, 0.02);  // 0.6 s: both bombs of an answer are out
        EXPECT_EQ(Count<game::HelicopterBombs>(), bombsAfterHit[hit]) << "after hit " << hit + 1;
    }
    EXPECT_EQ(target.hp, 80);
    EXPECT_EQ(session().EarnedCoins(), 20) << "two coins per hit of two points, banked as they leave";
}

TEST_F(EnemyInfoTest, TheBombsOfAnAnswerComeHalfASecondApart) {
    game::EnemyInfo& target = Target();
    target.spawnBomb = 1;
    Frames(1, 0.02);
    target.Damage(1);
    Frames(1, 0.02);
    EXPECT_EQ(Count<game::HelicopterBombs>(), 1);
    Frames(20, 0.02);
    EXPECT_EQ(Count<game::HelicopterBombs>(), 1) << "0.4 s later the second is not out yet";
    Frames(10, 0.02);
    EXPECT_EQ(Count<game::HelicopterBombs>(), 2);
}

TEST_F(EnemyInfoTest, DroppedCoinsWaitFlyIntoTheCounterAndAreCountedThere) {
    auto* counter = windows->ShowWindow<game::CoinsCounterWindow>();
    counter->SyncCoinsCounterWithSession();
    game::EnemyInfo& target = Target();
    Frames(1, 0.02);
    target.Damage(3);
    EXPECT_EQ(Count<game::Money>(), 3);
    Frames(2, 0.02);
    EXPECT_EQ(session().EarnedCoins(), 3);
    EXPECT_EQ(session().CoinsArrived(), 0) << "still in the air";
    EXPECT_EQ(counter->_coinsCount->text(), "0");
    Frames(60, 0.02);
    EXPECT_EQ(Count<game::Money>(), 0) << "every coin reached the counter and is gone";
    EXPECT_EQ(session().CoinsArrived(), 3);
    Frames(20, 0.05);  // the counter counts up to it
    EXPECT_EQ(counter->_coinsCount->text(), "3");
}

TEST_F(EnemyInfoTest, NoBombsComeOnceItsHitPointsAreGone) {
    game::EnemyInfo& target = Target();
    target.spawnBomb = 1;
    target.hp = 1;
    Frames(1, 0.02);
    target.Damage(1);
    Frames(30, 0.02);
    EXPECT_EQ(Count<game::HelicopterBombs>(), 0);
    EXPECT_EQ(session().EarnedCoins(), 1);
}

}  // namespace
}  // namespace screenstest
