#pragma once
// The game keeps its services in static facades that start-up fills. A process that
// starts the game more than once (the start-up tests, the start-up benchmark) puts them
// back to their first state between starts, as a fresh process would find them.

#include "app/game_settings.h"
#include "rewards/time_rewards.h"
#include "save/save.h"
#include "services/ads.h"
#include "services/product_statistics.h"
#include "services/sound.h"
#include "services/user_acquisition.h"

namespace game::app_test {

inline void ForgetStartupState() {
    Ads::Reset();
    Sound::Reset();
    ProductStatistics::Install(nullptr);
    UserAcquisition::Install(nullptr);
    TimeRewards::Reset();
    Save::Reset();
    GameSettings::Reset();
}

}  // namespace game::app_test
