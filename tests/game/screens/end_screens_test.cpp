// The win and lose screens: only the skip button is offered, skipping on the win screen
// doubles the level's coins and banks them, and either screen leads to the next level
// being built; a lost level banks nothing. The
// win screen's level-reward bar has its own tests (level_reward_test.cpp); here every
// reward item is owned, so the bar stays away.

#include <gtest/gtest.h>

#include <stdexcept>

#include "app/player_progress.h"
#include "loot/coins_counter_window.h"
#include "market/inventory.h"
#include "rewards/skip_button.h"
#include "save/save.h"
#include "screens/lose_window.h"
#include "screens/win_window.h"
#include "support/screens_fixture.h"

namespace screenstest {
namespace {

using game::EnumRewardResult;

class EndScreensTest : public ScreensTest {
protected:
    EndScreensTest() {
        for (const uint32_t skin : {1007u, 1008u, 1011u, 1012u}) game::Save::Inventory().AddPurchaseItem(skin, 1);
    }

    // Whether the session's level holder holds just the level of this id.
    bool IsBuilt(uint32_t id) const {
        const engine::GameObject* holder = session().LevelHolder();
        return holder && holder->transform().childCount() == 1 &&
               holder->transform().GetChild(0)->gameObject()->name() == "Level " + std::to_string(id);
    }

    static uint32_t Coins() { return game::Save::Inventory().GetConsumableItemAmount(game::EnumConsumable::COIN); }

    template <class T>
    static engine::Button* Skip(const T& window) {
        return window._rewardButtonsSection->_skipButton->button();
    }
    template <class T>
    static bool SkipOffered(const T& window) {
        const engine::Button* skip = Skip(window);
        return skip && skip->gameObject()->activeInHierarchy();
    }
    template <class T>
    static bool RewardOffered(const T& window) {
        return window._rewardButtonsSection->GetRewardButton()->gameObject()->activeInHierarchy();
    }
};

TEST_F(EndScreensTest, WinOffersOnlySkipWhichDoublesTheCoinsAndBuildsTheNextLevel) {
    const uint32_t level = game::Save::Progress().LevelId();  // the level's win advanced it already
    const uint32_t banked = Coins();
    session().AddEarnedCoins(12);
    auto* win = windows->ShowWindow<game::WinWindow>();
    ASSERT_NE(win, nullptr);
    EXPECT_EQ(win->_counter->text(), "+12");
    EXPECT_FALSE(RewardOffered(*win));
    Frames(29, 0.1);
    EXPECT_FALSE(SkipOffered(*win));
    Frames(2, 0.1);
    ASSERT_TRUE(SkipOffered(*win));

    Skip(*win)->onClick.Raise();
    EXPECT_EQ(session().EarnedCoins(), 24);
    EXPECT_EQ(win->_counter->text(), "+24");
    EXPECT_EQ(Coins(), banked + 24);
    EXPECT_TRUE(windows->IsWindowVisible<game::CoinsCounterWindow>());
    EXPECT_FALSE(IsBuilt(level));
    Frames(2, 0.1);
    EXPECT_FALSE(win->IsVisible());
    EXPECT_TRUE(IsBuilt(level));
}

TEST_F(EndScreensTest, TheNextWinStillOffersTheWayOn) {
    auto* win = windows->ShowWindow<game::WinWindow>();
    Frames(31, 0.1);
    Skip(*win)->onClick.Raise();
    Frames(2, 0.1);
    ASSERT_FALSE(win->IsVisible());
    windows->HideVisibleStack();

    ASSERT_EQ(windows->ShowWindow<game::WinWindow>(), win);  // the same instance serves every level
    Frames(31, 0.1);
    EXPECT_TRUE(SkipOffered(*win));
}

TEST_F(EndScreensTest, WinStartsAgainOnAFailedVideoAndRefusesResultsItDoesNotKnow) {
    auto* win = windows->ShowWindow<game::WinWindow>();
    Frames(31, 0.1);
    ASSERT_TRUE(SkipOffered(*win));
    win->OnRewardSectionResult(EnumRewardResult::FAIL);
    EXPECT_FALSE(SkipOffered(*win));  // the delay runs again
    EXPECT_EQ(session().EarnedCoins(), 0);
    try {
        win->OnRewardSectionResult(static_cast<EnumRewardResult>(7));
        FAIL() << "expected out_of_range";
    } catch (const std::out_of_range& error) {
        EXPECT_STREQ(error.what(), "result");
    }
}

TEST_F(EndScreensTest, LoseOffersOnlySkipWhichBuildsTheSameLevelAgain) {
    const uint32_t level = game::Save::Progress().LevelId();
    const uint32_t banked = Coins();
    session().AddEarnedCoins(9);
    auto* lose = windows->ShowWindow<game::LoseWindow>();
    ASSERT_NE(lose, nullptr);
    EXPECT_FALSE(RewardOffered(*lose));
    Frames(31, 0.1);
    ASSERT_TRUE(SkipOffered(*lose));
    lose->OnRewardSectionResult(EnumRewardResult::NEED_REWARD);  // not offered: ignored
    EXPECT_TRUE(lose->IsVisible());

    Skip(*lose)->onClick.Raise();
    EXPECT_FALSE(lose->IsVisible());
    Frames(1, 0.1);
    EXPECT_TRUE(IsBuilt(level));
    EXPECT_EQ(game::Save::Progress().LevelId(), level);
    EXPECT_EQ(session().EarnedCoins(), 9);
    EXPECT_EQ(Coins(), banked);
}

}  // namespace
}  // namespace screenstest
