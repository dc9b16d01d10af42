// The rooms the test window opens: the chest room, the offline reward and the daily
// calendar pay into the inventory and end with the coins flying into the counter; the
// test window opens each of them.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <numeric>
#include <string>

#include "engine/ui/button.h"
#include "market/inventory.h"
#include "rewards/chests_generator.h"
#include "rewards/chests_window.h"
#include "rewards/daily_reward.h"
#include "rewards/daily_window.h"
#include "rewards/offline_window.h"
#include "rewards/skip_button.h"
#include "rewards/time_rewards.h"
#include "rewards/time_texts.h"
#include "loot/coins_counter_window.h"
#include "save/save.h"
#include "screens/lose_window.h"
#include "screens/main_window.h"
#include "screens/test_play_window.h"
#include "screens/win_window.h"
#include "services/sound.h"
#include "ui/window.h"
#include "support/screens_fixture.h"

namespace screenstest {
namespace {

using game::EnumConsumable;
using game::EnumRewardResult;

// Reads the save's inventory afresh on each call, so a result kept in a variable is a snapshot to
// compare a later payment with. The amount is unsigned, hence the casts where signed rewards are
// added to it.
uint32_t Coins() { return game::Save::Inventory().GetConsumableItemAmount(EnumConsumable::COIN); }
uint32_t Keys() { return game::Save::Inventory().GetConsumableItemAmount(EnumConsumable::KEY); }

// Drives the reward rooms by raising button events directly and running frames for whatever the
// rooms do over time. Payments are checked in the save's inventory, not only in what a window
// shows.
class RewardRoomsTest : public ScreensTest {
protected:
    // The chest the room put under a row's place i.
    static game::ChestView* Chest(const engine::RectTransform& row, int i) {
        engine::Transform* place = row.transform().GetChild(i);
        // A place with no child gives null instead of asking for child 0. Tap dereferences its
        // chest, so a test has to expect a chest at the place it names.
        return place->childCount() ? place->GetChild(0)->gameObject()->GetComponent<game::ChestView>() : nullptr;
    }
    // Raises the click event itself, so neither the pointer nor the layout plays a part. The chest
    // must be non-null and carry a Button.
    static void Tap(game::ChestView* chest) { chest->GetComponent<engine::Button>()->onClick.Raise(); }

    void TearDown() override {
        // The time rewards are reached through static calls and would carry over into the next
        // test. They are reset first, while the objects of the base fixture are still there.
        game::TimeRewards::Reset();
        ScreensTest::TearDown();
    }

    // Start-up's order: the save is loaded, then the time rewards, which then join it.
    void StartGame() {
        // The routine comes from the local loading object, so the two frames have to carry it
        // through before that object leaves scope. Attaching comes last, once there are loaded
        // time rewards to join to the save.
        root->LoadGameState();
        game::TimeRewards loading;
        root->StartRoutine(loading.Load());
        Frames(2, 0.1);
        root->AttachTimeRewardsToSave();
    }

    // Initialised after the base fixture has been constructed, which is what makes root usable
    // here.
    std::shared_ptr<const game::ConfDailyReward> calendarConfig =
        root->GetConfigs()->Get<game::ConfDailyReward>("@time_rewards/daily_reward");
};

// Nine prizes with three each of 50, 150 and 300 leave no room for any other value, and 3 * (50 +
// 150 + 300) gives the 1500. The deal is repeated with a new generator, since one good deal would
// say little about the next.
TEST_F(RewardRoomsTest, EveryRoomDealsThreeOfEachPrize) {
    for (int deal = 0; deal < 3; ++deal) {
        const game::ChestsGenerator generator;
        const std::vector<int>& prizes = generator.Rewards();
        ASSERT_EQ(prizes.size(), 9u);
        EXPECT_EQ(std::accumulate(prizes.begin(), prizes.end(), 0), 1500);
        for (const int prize : {50, 150, 300}) EXPECT_EQ(std::count(prizes.begin(), prizes.end(), prize), 3);
    }
}

TEST_F(RewardRoomsTest, EachKeyOpensOneChestAndTheClaimPaysWhatWasFound) {
    game::Save::Inventory().AddConsumableItem(EnumConsumable::KEY, 3);
    const uint32_t before = Coins();
    // The test keeps the generator it hands to the room, so it knows which prize lies behind which
    // chest.
    const game::ChestsGenerator generator;
    auto* room = windows->ShowWindow<game::ChestsWindow>(generator);
    ASSERT_NE(room, nullptr);
    game::ChestView* first = Chest(*room->_row1, 0);
    ASSERT_NE(first, nullptr);
    EXPECT_FALSE(first->IsOpen());

    Tap(first);
    EXPECT_TRUE(first->IsOpen());
    EXPECT_EQ(Keys(), 2u);
    Tap(first);  // an open chest stays as it is
    EXPECT_EQ(Keys(), 2u);
    Tap(Chest(*room->_row2, 1));
    Tap(Chest(*room->_row3, 2));
    EXPECT_EQ(Keys(), 0u);
    // The prizes run row by row, three to a row: row 1 place 0 is index 0, row 2 place 1 is 3 + 1
    // = 4, and row 3 place 2 is 6 + 2 = 8.
    const int found = generator.Rewards()[0] + generator.Rewards()[4] + generator.Rewards()[8];
    EXPECT_EQ(room->RewardCount(), found);
    game::ChestView* closed = Chest(*room->_row1, 1);
    Tap(closed);  // no key left
    EXPECT_FALSE(closed->IsOpen());
    // Opening chests spends keys and raises the room's own count, but the inventory gets no coins
    // until the claim.
    EXPECT_EQ(Coins(), before);

    Frames(2, 0.1);
    EXPECT_TRUE(room->_buttons->activeSelf());
    ASSERT_TRUE(room->_claimButton->gameObject()->activeInHierarchy());
    room->_claimButton->onClick.Raise();
    EXPECT_EQ(Coins(), before + static_cast<uint32_t>(found));
    EXPECT_TRUE(windows->IsWindowVisible<game::CoinsCounterWindow>());
    Frames(80, 0.1);  // the coins fly, then the main screen comes back
    EXPECT_FALSE(windows->IsWindowVisible<game::ChestsWindow>());
    EXPECT_TRUE(windows->IsWindowVisible<game::MainWindow>());
}

// No claim is raised here: hiding the room has to pay by itself. The single key opens row 1 place
// 0, so the sum due is prize 0.
TEST_F(RewardRoomsTest, LeavingTheChestRoomStillPaysTheCoinsFound) {
    game::Save::Inventory().AddConsumableItem(EnumConsumable::KEY, 1);
    const uint32_t before = Coins();
    const game::ChestsGenerator generator;
    auto* room = windows->ShowWindow<game::ChestsWindow>(generator);
    Tap(Chest(*room->_row1, 0));
    room->Hide();
    Frames(3, 0.1);  // the room slides out
    EXPECT_EQ(Coins(), before + static_cast<uint32_t>(generator.Rewards()[0]));
}

// Reports both outcomes straight to the window. SKIP pays the plain 120, while NEED_REWARD pays
// 120 times the power, so a power of 3 would give 360.
TEST_F(RewardRoomsTest, TheOfflineRewardPaysItsAmountOnceOrTimesThePower) {
    struct Case {
        EnumRewardResult result;
        bool multiplied;
    };
    for (const Case c : {Case{EnumRewardResult::SKIP, false}, Case{EnumRewardResult::NEED_REWARD, true}}) {
        SCOPED_TRACE(static_cast<int>(c.result));
        // Taken again on each pass, because the pass before has already paid into the same
        // inventory.
        const uint32_t before = Coins();
        auto* offline = windows->ShowWindow<game::OfflineWindow>(120);
        ASSERT_NE(offline, nullptr);
        EXPECT_EQ(offline->_coinsEarn->text(), "120");
        // Read with no frame between it and the result, so the expected sum uses the power in
        // force at the payment.
        const int power = offline->_rewardButtons->Power();
        offline->OnRewardSectionResult(c.result);
        EXPECT_EQ(Coins(), before + 120u * static_cast<uint32_t>(c.multiplied ? power : 1));
        Frames(80, 0.1);
        EXPECT_FALSE(windows->IsWindowVisible<game::OfflineWindow>());
    }
}

TEST_F(RewardRoomsTest, TheDailyCalendarPaysTodayOnceAndMovesOnADay) {
    // The window works on this calendar through a pointer, so the calendar is declared first and
    // serves both showings. Loading a default DataGame starts it with no saved progress.
    game::DailyReward calendar(calendarConfig);
    calendar.Load(game::DataGame{});
    const uint32_t before = Coins();
    auto* daily = windows->ShowWindow<game::DailyWindow>(&calendar);
    ASSERT_NE(daily, nullptr);
    ASSERT_NE(daily->TodayReward(), nullptr);
    EXPECT_EQ(daily->TodayReward()->_time->text(), "Today");
    EXPECT_FALSE(daily->_status->gameObject()->activeSelf());
    // Runs 3.1 s before the skip button is raised. The second showing waits just as long, so the
    // two differ in the day already being paid and not in timing.
    Frames(31, 0.1);
    daily->_rewardSection->_skipButton->button()->onClick.Raise();
    EXPECT_EQ(Coins(), before + 100);  // the first day's coins
    EXPECT_EQ(calendar.DayIndex, 1);
    Frames(80, 0.1);
    EXPECT_FALSE(windows->IsWindowVisible<game::DailyWindow>());

    // Shown again the same day, it says so and pays nothing.
    daily = windows->ShowWindow<game::DailyWindow>(&calendar);
    EXPECT_TRUE(daily->_status->gameObject()->activeSelf());
    Frames(31, 0.1);
    daily->_rewardSection->_skipButton->button()->onClick.Raise();
    EXPECT_EQ(Coins(), before + 100);
}

TEST_F(RewardRoomsTest, TheRoomsSoundAsTheyOpenAndCloseAndNoBankMeansSilence) {
    // Windows sound through a static hook. Here it leads to PlayIfLoaded, so the same windows can
    // be tried with a bank and then without one.
    game::Window::SetSoundPlayer([](const std::string& name) { game::Sound::PlayIfLoaded(name); });
    windows->ShowWindow<game::OfflineWindow>(10);
    EXPECT_TRUE(game::Sound::IsPlaying("window_open"));
    EXPECT_FALSE(game::Sound::IsPlaying("window_close"));
    windows->GetWindow<game::OfflineWindow>()->Close();
    EXPECT_TRUE(game::Sound::IsPlaying("window_close"));

    game::Sound::Reset();  // no bank: the windows still open and close, silently
    auto* chests = windows->ShowWindow<game::ChestsWindow>(game::ChestsGenerator{});
    ASSERT_NE(chests, nullptr);
    EXPECT_TRUE(chests->IsVisible());
    chests->Close();
    // The hook is static and would outlast this test, so it is cleared.
    game::Window::SetSoundPlayer(nullptr);
}

// A restart is played by saving, dropping the state in memory and running StartGame again. Day 3
// is set by hand so that a calendar merely starting over would not pass.
TEST_F(RewardRoomsTest, TheCalendarAndTheOfflineClockComeBackAfterARestart) {
    StartGame();
    game::DailyReward* daily = game::TimeRewards::LiveDaily();
    ASSERT_NE(daily, nullptr);
    daily->DayIndex = 3;
    const std::string next = game::FormatSavedTime(daily->NextRewardTime());
    game::DataGame written;
    // Saving into a local DataGame is how the test reads the offline clock. The save itself is
    // written by SaveGameState below.
    game::TimeRewards::Offline().Save(written);
    ASSERT_FALSE(written.timeRewards.offline.lastEntryTime.empty());
    ASSERT_TRUE(root->SaveGameState());

    // Both resets are needed: with either state left in memory, the checks could pass without
    // anything having been read back.
    game::TimeRewards::Reset();
    game::Save::Reset();
    StartGame();
    // The live calendar is fetched again, since the earlier pointer belongs to the state that was
    // just reset.
    daily = game::TimeRewards::LiveDaily();
    EXPECT_EQ(daily->DayIndex, 3);
    EXPECT_EQ(game::FormatSavedTime(daily->NextRewardTime()), next);
    game::DataGame reread;
    game::TimeRewards::Offline().Save(reread);
    EXPECT_EQ(reread.timeRewards.offline.lastEntryTime, written.timeRewards.offline.lastEntryTime);
}

TEST_F(RewardRoomsTest, TheTestWindowOpensEachScreen) {
    StartGame();
    struct Case {
        const char* name;
        // A pointer to member lets one loop press a different button on each pass, on whichever
        // window instance that pass has shown.
        engine::Ref<engine::Button> game::TestPlayWindowFields::*button;
        std::function<bool()> opened;
    };
    // The chests row also wants exactly 3 keys. Five are added before every pass, so opening the
    // room from here has to set the number of keys, not add to it.
    const Case cases[] = {
        {"win", &game::TestPlayWindowFields::winButton, [this] { return windows->IsWindowVisible<game::WinWindow>(); }},
        {"lose", &game::TestPlayWindowFields::loseButton, [this] { return windows->IsWindowVisible<game::LoseWindow>(); }},
        {"chests", &game::TestPlayWindowFields::chestWindow,
         [this] { return windows->IsWindowVisible<game::ChestsWindow>() && Keys() == 3; }},
        {"offline", &game::TestPlayWindowFields::offline,
         [this] { return windows->IsWindowVisible<game::OfflineWindow>(); }},
        {"daily", &game::TestPlayWindowFields::daily, [this] { return windows->IsWindowVisible<game::DailyWindow>(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears what the previous pass opened, so its screen is not left on the stack when the
        // next button is tried.
        windows->HideVisibleStack();
        Frames(1, 0.1);
        game::Save::Inventory().AddConsumableItem(EnumConsumable::KEY, 5);
        auto* test = windows->ShowWindow<game::TestPlayWindow>();
        ASSERT_NE(test, nullptr);
        (test->*c.button)->onClick.Raise();
        Frames(6, 0.1);  // the test window slides out, the screen it opens slides in
        EXPECT_FALSE(windows->IsWindowVisible<game::TestPlayWindow>());
        EXPECT_TRUE(c.opened());
    }
}

}  // namespace
}  // namespace screenstest
