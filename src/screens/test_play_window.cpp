/*
 * Opens other screens directly from a set of buttons, preparing whatever data each one needs.
 * OnInit binds every button to one Show method, and each of these closes this window before it
 * opens the next screen. The chest path also changes the real inventory in the save, so trying it
 * has a lasting effect on the keys.
 */
#include "screens/test_play_window.h"

#include "app/g.h"
#include "bonus/bonus_stage.h"
#include "engine/core/random.h"
#include "engine/templates/component_registry.h"
#include "market/inventory.h"
#include "rewards/chests_generator.h"
#include "rewards/chests_window.h"
#include "rewards/daily_window.h"
#include "rewards/offline_window.h"
#include "rewards/time_rewards.h"
#include "save/save.h"
#include "save/save_load_operations.h"
#include "screens/lose_window.h"
#include "screens/win_window.h"
#include "ui/windows_controller.h"
#include "util/log.h"

namespace game {

namespace {

// Skips a button the template leaves out. The handler keeps a plain pointer to the window, so the
// window has to live as long as the button can call it.
void Bind(const engine::Ref<engine::Button>& button, TestPlayWindow* window, void (TestPlayWindow::*show)()) {
    if (button) button->onClick.Subscribe([window, show] { (window->*show)(); });
}

// Dereferences without a check: the root and its windows controller have to exist before a button
// is pressed.
WindowsController& Windows() { return *G::Instance()->Windows(); }

}  // namespace

void TestPlayWindow::OnInit() {
    Bind(loseButton, this, &TestPlayWindow::ShowLose);
    Bind(winButton, this, &TestPlayWindow::ShowWin);
    Bind(chestWindow, this, &TestPlayWindow::ShowChests);
    Bind(offline, this, &TestPlayWindow::ShowOffline);
    Bind(daily, this, &TestPlayWindow::ShowDaily);
    Bind(bonusStage, this, &TestPlayWindow::ShowBonusStage);
}

void TestPlayWindow::ShowLose() {
    Close();
    Windows().ShowWindow<LoseWindow>();
}

void TestPlayWindow::ShowWin() {
    Close();
    Windows().ShowWindow<WinWindow>();
}

void TestPlayWindow::ShowChests() {
    Close();
    Inventory& inventory = Save::Inventory();
    // Emptying the keys first makes the count exact: a player with 5 keys loses 5 and gets 3,
    // instead of ending with 8.
    inventory.RemoveConsumableItem(EnumConsumable::KEY, inventory.GetConsumableItemAmount(EnumConsumable::KEY));
    inventory.AddConsumableItem(EnumConsumable::KEY, CHEST_KEYS);
    const ChestsGenerator generator;
    Windows().ShowWindow<ChestsWindow, const ChestsGenerator&>(generator);
}

void TestPlayWindow::ShowOffline() {
    Close();
    // The bounds passed are 0 and 300; the + 1 keeps 299 itself in reach.
    Windows().ShowWindow<OfflineWindow>(engine::Random::Range(0, MAX_OFFLINE_COINS + 1));
}

void TestPlayWindow::ShowDaily() {
    Close();
    // The live calendar, so that what it pays is what the save keeps.
    DailyReward* calendar = TimeRewards::LiveDaily();
    // This window is already closed by now, so without a calendar the player is simply back at the
    // screen beneath.
    if (!calendar) {
        Log::Warn("TestPlayWindow: the daily calendar is not loaded.");
        return;
    }
    Windows().ShowWindow<DailyWindow>(calendar);
}

// At the layout where the bonus stage was left; its money is its own, not the inventory's.
void TestPlayWindow::ShowBonusStage() {
    Close();
    const int saved = SaveLoadOperations::SavedLevel();
    // A saved index outside the layouts falls back to the first one. With 4 layouts, 3 stays 3,
    // while 4 and -1 both become 0.
    BonusStage::OpenOverGame(saved >= 0 && saved < BonusStage::LayoutCount() ? saved : 0, G::Instance()->gameObject());
}

void TestPlayWindow::RegisterFields() {
    RegisterWindow<TestPlayWindow>("TestPlayWindow")
        .Field("loseButton", &TestPlayWindow::loseButton)
        .Field("winButton", &TestPlayWindow::winButton)
        .Field("chestWindow", &TestPlayWindow::chestWindow)
        .Field("offline", &TestPlayWindow::offline)
        .Field("daily", &TestPlayWindow::daily)
        .Field("bonusStage", &TestPlayWindow::bonusStage);
}

}  // namespace game
