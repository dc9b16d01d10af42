// The coin counter: counting to the saved balance or the level's coins from the number
// on display, its coin camera living only while it is shown, and the screen coins.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "generated/enum_helper.h"
#include "loot/coins_counter_window.h"
#include "loot/screen_coins.h"
#include "market/inventory.h"
#include "save/save.h"
#include "support/screens_fixture.h"

namespace screenstest {
namespace {

using game::CoinsCounterWindow;

// Shows the coin counter window, changes the saved balance or the session's coins, steps time
// forward in frames and reads the number back from the label. The tests share the counter pointer,
// which has to be set by ShowWindow before Label() is called. They follow three things over time:
// the half-second count, the coin camera that exists only while the window is shown, and the
// screen coins that fly in and disappear.
class CoinsCounterTest : public ScreensTest {
protected:
    // Replaces the stored amount rather than adding to it. The tests then show the window or call
    // a sync to bring the new balance to the label.
    static void SetBalance(uint32_t coins) {
        game::Save::Inventory().SetOrCreatePurchasedItem(game::EnumExtensions::COIN_ITEM_ID, coins);
    }
    int Label() const { return std::stoi(counter->_coinsCount->text()); }
    static int CoinCameras() {
        int count = 0;
        for (const engine::Camera* each : engine::Camera::allCameras()) {
            // The comparison adds 1 for a camera that carries a CoinCamera and 0 for another, so
            // the scene's own camera does not count.
            count += each->GetComponent<game::CoinCamera>() != nullptr;
        }
        return count;
    }

    CoinsCounterWindow* counter = nullptr;
};

TEST_F(CoinsCounterTest, ShowingCountsFromZeroToTheBalanceInHalfASecond) {
    SetBalance(250);
    counter = windows->ShowWindow<CoinsCounterWindow>();
    ASSERT_NE(counter, nullptr);
    EXPECT_EQ(Label(), 0);
    Frames(2, 0.1);
    EXPECT_GT(Label(), 0);
    EXPECT_LT(Label(), 250);
    // Two frames gave 0.2 s, partway through the count; four more make 0.6 s, past its half
    // second.
    Frames(4, 0.1);
    EXPECT_EQ(Label(), 250);
    EXPECT_EQ(counter->_coinsCount->fontSize(), 24) << "the pulse ends at the authored size";
}

TEST_F(CoinsCounterTest, ASessionSyncTakesOverFromWhereTheSaveCountStands) {
    SetBalance(1000);
    counter = windows->ShowWindow<CoinsCounterWindow>();
    Frames(2, 0.1);
    const int reached = Label();
    ASSERT_GT(reached, 0);
    ASSERT_LT(reached, 1000);
    session().AddEarnedCoins(40);
    counter->SyncCoinsCounterWithSession();
    // Sampled after every single frame, so even a brief climb towards 1000 would raise the
    // maximum. The label ends at 40, so the bound also relies on the first count having reached at
    // least 40.
    int highest = Label();
    for (int i = 0; i < 8; ++i) {
        Frames(1, 0.1);
        highest = std::max(highest, Label());
    }
    EXPECT_LE(highest, reached) << "the count never goes back towards the balance";
    EXPECT_EQ(Label(), 40);
}

TEST_F(CoinsCounterTest, TheCoinCameraLivesWhileTheCounterIsShownAndSpinsOnEachCount) {
    counter = windows->ShowWindow<CoinsCounterWindow>();
    Frames(1, 0.1);
    EXPECT_EQ(CoinCameras(), 1);
    ASSERT_NE(counter->coinView(), nullptr);
    const engine::Vector3 at = counter->coinView()->transform().position();
    EXPECT_EQ(at, CoinsCounterWindow::COIN_CAMERA_POSITION);
    // One more second lets the opening spin finish, so the animation seen after the new balance
    // can only come from the second count.
    Frames(10, 0.1);
    EXPECT_FALSE(counter->coinView()->isAnimating());
    SetBalance(5);
    counter->SyncCoinsCounterWithSave();
    Frames(1, 0.1);
    EXPECT_TRUE(counter->coinView()->isAnimating());
    Frames(6, 0.1);
    ASSERT_EQ(Label(), 5);

    counter->Hide();
    Frames(1, 0.1);
    EXPECT_EQ(CoinCameras(), 0);
    SetBalance(70);
    counter->SyncCoinsCounterWithSave();  // hidden: the label stays
    EXPECT_EQ(Label(), 5);
    windows->ShowWindow<CoinsCounterWindow>();
    Frames(1, 0.1);
    EXPECT_EQ(CoinCameras(), 1);
}

TEST_F(CoinsCounterTest, DisablingTheScreenCoinsRemovesEveryCoinAtOnce) {
    counter = windows->ShowWindow<CoinsCounterWindow>();
    auto* coins = counter->GetComponent<game::ScreenCoins>();
    ASSERT_NE(coins, nullptr);
    coins->Init(6);
    Frames(1, 0.1);
    ASSERT_EQ(coins->coins().size(), 6u);
    // A copy of the references, because the component's own list is emptied; each copied one tests
    // false once its coin is destroyed.
    std::vector<engine::Ref<game::LootCoin>> made = coins->coins();
    coins->SetEnabled(false);
    Frames(1, 0.1);
    EXPECT_TRUE(coins->coins().empty());
    for (const auto& coin : made) EXPECT_FALSE(coin);
}

TEST_F(CoinsCounterTest, ScreenCoinsFlyIntoTheCounterAndRefreshItFromTheSave) {
    SetBalance(30);
    counter = windows->ShowWindow<CoinsCounterWindow>();
    Frames(6, 0.1);
    SetBalance(45);
    const engine::RoutineHandle shower = counter->ShowScreenCoins();
    auto* coins = counter->GetComponent<game::ScreenCoins>();
    EXPECT_EQ(coins->coins().size(), 15u);
    // Sent off within 1 + 15 x 0.4 s, each flies 1 s, and the last count takes 0.5 s.
    Frames(90, 0.1);
    // For 15 coins the times add up to 1 + 6 + 1 + 0.5 = 8.5 s, and 90 frames of 0.1 s cover 9 s.
    EXPECT_FALSE(shower.IsRunning());
    for (const auto& coin : coins->coins()) EXPECT_FALSE(coin) << "every coin arrived";
    EXPECT_EQ(Label(), 45);
}

}  // namespace
}  // namespace screenstest
