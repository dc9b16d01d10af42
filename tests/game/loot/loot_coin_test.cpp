// A coin picked up on the track: one coin more in the level's tally at the touch, the
// counter showing the tally, the coin rising; and a coin that is told to fly to a target
// it does not know.

#include <gtest/gtest.h>

#include <stdexcept>

#include "loot/coins_counter_window.h"
#include "loot/loot_coin.h"
#include "support/screens_fixture.h"

namespace screenstest {
namespace {

using game::LootCoin;

class LootCoinTest : public ScreensTest {
protected:
    LootCoin* MakeCoin(const engine::Vector3& at) {
        auto* coin = game::Assets::Create<LootCoin>("Objects/Loot/Coin");
        coin->transform().SetPosition(at);
        return coin;
    }
};

TEST_F(LootCoinTest, APickUpCountsOneCoinPerTouchShowsTheTallyAndRises) {
    auto* counter = windows->ShowWindow<game::CoinsCounterWindow>();
    session().AddEarnedCoins(4);
    LootCoin* coin = MakeCoin({2, 1, 0});
    coin->Init(LootCoin::MoveTarget::MARIO, false, false, 0, true);
    EXPECT_EQ(session().EarnedCoins(), 5);
    Frames(12, 0.1);
    EXPECT_EQ(counter->_coinsCount->text(), "5");
    EXPECT_NEAR(coin->transform().position().y, 4, 1e-4f) << "raised 3 units over its flight time";

    coin->Init(LootCoin::MoveTarget::MARIO, false, false, 0, true);  // touched again
    EXPECT_EQ(session().EarnedCoins(), 6);
}

TEST_F(LootCoinTest, AnUnknownTargetIsRefusedByName) {
    LootCoin* coin = MakeCoin({0, 0, 0});
    try {
        coin->Init(static_cast<LootCoin::MoveTarget>(3), false, false, 0, true);
        FAIL() << "expected out_of_range";
    } catch (const std::out_of_range& error) {
        EXPECT_STREQ(error.what(), "target");
    }
}

TEST_F(LootCoinTest, ACoinToldToWaitStaysUntilMovedAndASecondMoveChangesNothing) {
    LootCoin* coin = MakeCoin({1, 0, 6});
    coin->Init(LootCoin::MoveTarget::PLAYER, false, false, 0, false);
    Frames(20, 0.1);
    EXPECT_EQ(coin->transform().position(), engine::Vector3(1, 0, 6));
    coin->Move();
    Frames(5, 0.1);
    ASSERT_TRUE(coin->isFlying());
    const engine::Vector3 halfway = coin->transform().position();
    coin->Move();
    Frames(1, 0.1);
    EXPECT_LT(glm::distance(coin->transform().position(), engine::Vector3(0, 0.5f, 0)),
              glm::distance(halfway, engine::Vector3(0, 0.5f, 0)));
    const engine::Ref<LootCoin> flying = coin;
    Frames(10, 0.1);
    EXPECT_FALSE(flying) << "gone on arrival";
}

}  // namespace
}  // namespace screenstest
