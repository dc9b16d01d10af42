/*
 * Gathers the RegisterFields calls of the reward buttons, sections, views and windows in one
 * function, so that start-up code needs a single call to make them known to templates.
 */
#include "rewards/rewards_components.h"

#include "rewards/chest_view.h"
#include "rewards/chests_window.h"
#include "rewards/daily_reward_view.h"
#include "rewards/daily_window.h"
#include "rewards/item_reward_window.h"
#include "rewards/level_reward_filler.h"
#include "rewards/level_reward_section.h"
#include "rewards/offline_window.h"
#include "rewards/reward_button.h"
#include "rewards/reward_buttons_section.h"
#include "rewards/reward_timer_button.h"
#include "rewards/skip_button.h"
#include "rewards/timer_reward_buttons_section.h"

namespace game {

// A new reward component needs its own call here, made before a template that names it is loaded;
// fields left out of its RegisterFields are not set from templates.
void RegisterRewardComponents() {
    SkipButton::RegisterFields();
    RewardButton::RegisterFields();
    RewardTimerButton::RegisterFields();
    RewardButtonsSection::RegisterFields();
    TimerRewardButtonsSection::RegisterFields();
    LevelRewardFiller::RegisterFields();
    LevelRewardSection::RegisterFields();
    ItemRewardWindow::RegisterFields();
    DailyRewardView::RegisterFields();
    DailyWindow::RegisterFields();
    OfflineWindow::RegisterFields();
    ChestView::RegisterFields();
    ChestsWindow::RegisterFields();
}

}  // namespace game
