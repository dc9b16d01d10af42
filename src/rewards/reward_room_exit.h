#pragma once
// How the daily, offline and chest rooms end once they have paid: a shower of screen
// coins flies into the coin counter, then the main screen comes back with the counter
// over it. The main screen lives above the rewards, so its layer hands in how to show it.

#include <functional>

#include "engine/core/component.h"
#include "engine/core/routine.h"

namespace game {

class RewardRoomExit {
public:
    RewardRoomExit() = delete;

    static void SetShowMainScreen(std::function<void()> show) { showMainScreen_ = std::move(show); }

    // Adds the shower to the window's object, waits 0.15 s, flies every coin, waits 1 s,
    // then shows the main screen and the coin counter. The window closes itself after.
    static engine::Routine CoinShower(engine::Component& window);

private:
    static inline std::function<void()> showMainScreen_;
};

}  // namespace game
