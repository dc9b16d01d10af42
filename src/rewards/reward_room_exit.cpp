/*
 * Plays the coin shower that OfflineWindow awaits before it calls Close; the window's object must
 * last that long, because it carries the ScreenCoins component.
 */
#include "rewards/reward_room_exit.h"

#include "app/g.h"
#include "engine/core/game_object.h"
#include "loot/coins_counter_window.h"
#include "loot/screen_coins.h"
#include "ui/windows_controller.h"

namespace game {

engine::Routine RewardRoomExit::CoinShower(engine::Component& window) {
    ScreenCoins* coins = window.gameObject()->AddComponent<ScreenCoins>();
    coins->Init(CoinsCounterWindow::SHOWER_COINS);
    co_await engine::Seconds{0.15f};
    co_await coins->MoveCoins();
    co_await engine::Seconds{1.0f};
    // Skipped while SetShowMainScreen has not supplied a function.
    if (showMainScreen_) showMainScreen_();
    if (auto* counter = G::Instance()->Windows()->ShowWindow<CoinsCounterWindow>()) counter->SyncCoinsCounterWithSave();
}

}  // namespace game
