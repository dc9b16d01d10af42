// The level-reward bar over the shipped configuration: which item is earned, how a win
// fills the bar (capped at 100), the "{0:F0}%" text counting up, the item-reward window a
// full bar opens, and what taking or refusing the item does.

#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "app/player_progress.h"
#include "market/inventory.h"
#include "market/item_previewers.h"
#include "rewards/item_reward_window.h"
#include "rewards/level_reward_progression.h"
#include "rewards/level_reward_section.h"
#include "rewards/skip_button.h"
#include "save/save.h"
#include "screens/win_window.h"
#include "support/screens_fixture.h"

namespace screenstest {
namespace {

constexpr const char* kAlias = "@level_rewards/level_reward";
constexpr uint32_t kComet = 1011;
// Holds kComet too. The case where everything is owned buys exactly these ids, so they must cover
// the reward items of the configuration, or one would be left to draw and a bar would still
// appear.
const uint32_t kRewardItems[] = {1011, 1012, 1007, 1008};

class LevelRewardTest : public ScreensTest {
protected:
    // Returns a reference into the global save, so a progression built on it writes its item and
    // progress where a later progression or the win screen reads them.
    game::LevelReward& saved() { return game::Save::Progress().LevelReward(); }
    game::Inventory& inventory() { return game::Save::Inventory(); }

    // Set the saved item and progress before calling this, because the bar counts up from them.
    // The single 0.05 s frame starts the screen but leaves the bar still counting.
    game::WinWindow* ShowWin() {
        auto* win = windows->ShowWindow<game::WinWindow>();
        Frames(1, 0.05);
        return win;
    }
};

TEST_F(LevelRewardTest, TheItemIsAnUnownedRewardItemKeptUntilItsBarIsFull) {
    struct Case {
        const char* name;
        uint32_t savedId;
        float savedProgress;
        bool ownAll;
        bool hasReward;
        float startProgress;  // once built; -1: any unowned item at 0
    };
    // In the last case startProgress is not read, since the loop moves on once HasReward() has
    // been checked.
    const Case cases[] = {
        {"the saved item and progress", kComet, 35, false, true, 35},
        {"an id the config lacks draws a new item", 4242, 50, false, true, -1},
        {"a full bar (refused) draws a new item", kComet, 100, false, true, -1},
        {"every reward item owned: no bar", 0, 0, true, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Purchases and the saved item live in global state and would otherwise leak from one case
        // into the next.
        game::Save::Reset();
        game::Save::Progress().Load(game::DataGame{});
        if (c.ownAll) {
            for (uint32_t id : kRewardItems) inventory().AddPurchaseItem(id, 1);
        }
        saved().ChangeItemWithProgress(c.savedId, c.savedProgress);
        // Constructing the progression is enough to settle the item. A usable saved one is kept,
        // otherwise a new one is drawn and its id is written back to the save.
        const game::LevelRewardProgression progression(kAlias, saved());
        EXPECT_EQ(progression.HasReward(), c.hasReward);
        if (!c.hasReward) continue;
        if (c.startProgress >= 0) {
            EXPECT_EQ(progression.Progress(), c.startProgress);
            EXPECT_EQ(saved().ItemId(), c.savedId);
        } else {
            EXPECT_EQ(progression.Progress(), 0);
            // The draw may pick any unowned item, so the test asks that the new id is known to the
            // configuration instead of naming one.
            EXPECT_NE(progression.GetConfigFromItemId(saved().ItemId()), nullptr);
        }
    }
}

TEST_F(LevelRewardTest, AGainIsCappedSoThatNinetyEndsAtExactlyAHundred) {
    // From 90 even the smallest gain overshoots (90 + 20 = 110), so the cap decides the result
    // whatever gain is drawn.
    saved().ChangeItemWithProgress(kComet, 90);
    game::LevelRewardProgression progression(kAlias, saved());
    progression.ChangeProgress(true);
    EXPECT_EQ(progression.Progress(), 100) << "the shipped gain is 20 to 35";
    EXPECT_EQ(saved().Progress(), 100) << "written at once";

    saved().ChangeItemWithProgress(kComet, 90);
    game::LevelRewardProgression halfway(kAlias, saved());
    // With false the bar may not complete: 10 is left, half of it is 5, and since any gain of 20
    // to 35 exceeds 5 the result is exactly 90 + 5 = 95.
    halfway.ChangeProgress(false);
    EXPECT_EQ(halfway.Progress(), 95) << "without completing, half the distance left at most";
}

TEST_F(LevelRewardTest, TheWinScreenCountsThePercentUpAndOffersTheWayOnAfterwards) {
    saved().ChangeItemWithProgress(kComet, 35);
    game::WinWindow* win = ShowWin();
    game::LevelRewardSection& section = *win->_levelRewardSection;
    ASSERT_TRUE(section.gameObject()->activeInHierarchy());
    EXPECT_TRUE(section.IsWorking());
    EXPECT_FALSE(win->_rewardButtonsSection->gameObject()->activeSelf()) << "the way on waits for the bar";

    // A fraction such as "41.5%" has to fail here, because std::stoi would quietly read it as 41.
    const std::regex wholePercent("[0-9]+%");
    int previous = 35;
    // 24 frames of 0.1 s give the count 2.4 s to finish.
    for (int i = 0; i < 24; ++i) {
        Frames(1, 0.1);
        const std::string shown = section.Filler()->ProgressText()->text();
        ASSERT_TRUE(std::regex_match(shown, wholePercent)) << shown;
        const int value = std::stoi(shown);
        EXPECT_GE(value, previous) << "it counts up";
        previous = value;
    }
    // 35 plus a gain of 20 to 35 ends between 55 and 70, short of 100, so no item window gets in
    // the way.
    EXPECT_GE(previous, 55);
    EXPECT_LE(previous, 70);
    // The fill runs from 0 to 1 while progress runs from 0 to 100. It is compared with the saved
    // value, since the text is rounded to a whole percent.
    EXPECT_NEAR(section.Filler()->FillingImage()->fillAmount(), saved().Progress() / 100, 1e-4);
    EXPECT_FALSE(section.IsWorking());
    Frames(1, 0.1);
    EXPECT_TRUE(win->_rewardButtonsSection->gameObject()->activeSelf());
}

TEST_F(LevelRewardTest, AFullBarOffersTheItemAndTakingItPutsItInTheInventory) {
    saved().ChangeItemWithProgress(kComet, 90);
    game::WinWindow* win = ShowWin();
    Frames(25, 0.1);
    auto* reward = windows->GetWindow<game::ItemRewardWindow>();
    ASSERT_NE(reward, nullptr);
    EXPECT_TRUE(reward->IsVisible());
    ASSERT_NE(reward->Previewer(), nullptr);
    EXPECT_NE(reward->Previewer()->PreviewObject(), nullptr) << "the item's 3D preview";
    // The count has ended by now, but the section stays busy until the item is taken or refused.
    EXPECT_TRUE(win->_levelRewardSection->IsWorking());

    // Delivers the result straight to the window, so the test needs no video and no button press.
    reward->OnRewardSectionResult(game::EnumRewardResult::NEED_REWARD);
    EXPECT_TRUE(inventory().IsPurchasedItem(kComet));
    EXPECT_FALSE(win->_levelRewardSection->IsWorking());
    EXPECT_NE(saved().ItemId(), kComet) << "the next item is another unowned one";
    EXPECT_EQ(saved().Progress(), 0);
    Frames(4, 0.1);  // it slides out, then closes
    EXPECT_EQ(windows->GetWindow<game::ItemRewardWindow>(), nullptr) << "closed";
}

TEST_F(LevelRewardTest, RefusingTheItemHidesTheBarAndTheNextWinStartsANewOneAtZero) {
    saved().ChangeItemWithProgress(kComet, 90);
    game::WinWindow* win = ShowWin();
    Frames(25, 0.1);
    auto* reward = windows->GetWindow<game::ItemRewardWindow>();
    ASSERT_NE(reward, nullptr);
    reward->OnRewardSectionResult(game::EnumRewardResult::SKIP);
    EXPECT_FALSE(inventory().IsPurchasedItem(kComet));
    EXPECT_FALSE(win->_levelRewardSection->gameObject()->activeSelf());
    // The full bar stays in the save after a refusal. That 100 is what makes the next progression
    // draw a new item and start at 0.
    EXPECT_EQ(saved().Progress(), 100);

    const game::LevelRewardProgression next(kAlias, saved());
    EXPECT_TRUE(next.HasReward());
    EXPECT_EQ(next.Progress(), 0);
}

}  // namespace
}  // namespace screenstest
