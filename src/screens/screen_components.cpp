#include "screens/screen_components.h"

#include "engine/templates/component_registry.h"
#include "loot/coin_camera.h"
#include "loot/coins_counter_window.h"
#include "loot/loot_coin.h"
#include "loot/screen_coins.h"
#include "rewards/reward_buttons_section.h"
#include "rewards/reward_timer_button.h"
#include "rewards/skip_button.h"
#include "rewards/timer_reward_buttons_section.h"
#include "screens/boss_health_bar_ui.h"
#include "screens/confetti_burst.h"
#include "screens/level_progress_window.h"
#include "screens/lose_window.h"
#include "screens/main_window.h"
#include "screens/player_health_bar_ui.h"
#include "screens/traffic_light_window.h"
#include "screens/tutorial_window.h"
#include "screens/win_window.h"

namespace game {
namespace {

using engine::ComponentRegistry;

template <class T>
auto& RewardButtonFields(engine::ComponentRegistration<T>& r) {
    return r.Field("_button", &RewardButton::_button)
        .Field("_takeMessage", &RewardButton::_takeMessage)
        .Field("_loadingMessage", &RewardButton::_loadingMessage)
        .Field("_statusIcon", &RewardButton::_statusIcon)
        .Field("_loadingSprite", &RewardButton::_loadingSprite)
        .Field("_readySprite", &RewardButton::_readySprite)
        .Field("_placement", &RewardButton::_placement);
}

template <class T>
auto& SectionFields(engine::ComponentRegistration<T>& r) {
    return r.Field("_delayForShowingSkipButton", &BaseRewardSection::_delayForShowingSkipButton)
        .Field("_skipButton", &BaseRewardSection::_skipButton)
        .Field("_rewardButton", &T::_rewardButton);
}

template <class T>
auto& HealthBarFields(engine::ComponentRegistration<T>& r) {
    return r.Field("_fill", &HealthBarUI::_fill)
        .Field("_background", &HealthBarUI::_background)
        .Field("_colours", &HealthBarUI::_colours);
}

void RegisterRewardComponents() {
    ComponentRegistry::Register<SkipButton>("SkipButton");
    auto plain = ComponentRegistry::Register<RewardButton>("RewardButton");
    RewardButtonFields(plain);
    auto timer = ComponentRegistry::Register<RewardTimerButton>("RewardTimerButton");
    RewardButtonFields(timer)
        .Field("_timer", &RewardTimerButton::_timer)
        .Field("_power", &RewardTimerButton::_power)
        .Field("_maximumPower", &RewardTimerButton::_maximumPower)
        .Field("_minimumPower", &RewardTimerButton::_minimumPower)
        .Field("_timerLoadColour", &RewardTimerButton::_timerLoadColour);
    auto section = ComponentRegistry::Register<RewardButtonsSection>("RewardButtonsSection");
    SectionFields(section);
    auto timerSection = ComponentRegistry::Register<TimerRewardButtonsSection>("TimerRewardButtonsSection");
    SectionFields(timerSection);
}

void RegisterLootComponents() {
    ComponentRegistry::Register<CoinCamera>("CoinCamera")
        .Field("view", &CoinCamera::view)
        .Field("_textureSize", &CoinCamera::_textureSize);
    ComponentRegistry::Register<LootCoin>("LootCoin")
        .Field("_design", &LootCoin::_design)
        .Field("_rotateDuration", &LootCoin::_rotateDuration)
        .Field("_jumpDuration", &LootCoin::_jumpDuration)
        .Field("_waitDuration", &LootCoin::_waitDuration)
        .Field("_counterMoveDuration", &LootCoin::_counterMoveDuration)
        .Field("_collectEffect", &LootCoin::_collectEffect)
        .Field("_destroyFx", &LootCoin::_destroyFx);
    ComponentRegistry::Register<ScreenCoins>("ScreenCoins");
    ComponentRegistry::Register<CoinsCounterWindow>("CoinsCounterWindow")
        .Field("_coinCameraPrefab", &CoinsCounterWindow::_coinCameraPrefab)
        .Field("_coinsCount", &CoinsCounterWindow::_coinsCount)
        .Field("_coinCounter", &CoinsCounterWindow::_coinCounter);
}

void RegisterScreens() {
    ComponentRegistry::Register<MainWindow>("MainWindow")
        .Field("_playButton", &MainWindow::_playButton)
        .Field("_shopButton", &MainWindow::_shopButton)
        .Field("_settingsButton", &MainWindow::_settingsButton);
    ComponentRegistry::Register<TrafficLightWindow>("TrafficLightWindow")
        .Field("_trafficLight", &TrafficLightWindow::_trafficLight)
        .Field("_redLight", &TrafficLightWindow::_redLight)
        .Field("_greenLight", &TrafficLightWindow::_greenLight)
        .Field("_defaultLight", &TrafficLightWindow::_defaultLight)
        .Field("_message", &TrafficLightWindow::_message)
        .Field("_bossMessage", &TrafficLightWindow::_bossMessage)
        .Field("_startConfeti", &TrafficLightWindow::_startConfeti);
    ComponentRegistry::Register<TutorialWindow>("TutorialWindow").Field("_view", &TutorialWindow::_view);
    ComponentRegistry::Register<LevelProgressWindow>("LevelProgressWindow")
        .Field("_fillingImage", &LevelProgressWindow::_fillingImage)
        .Field("_text", &LevelProgressWindow::_text)
        .Field("_iconsContainer", &LevelProgressWindow::_iconsContainer)
        .Field("_playerIcon", &LevelProgressWindow::_playerIcon)
        .Field("_opponentIcon", &LevelProgressWindow::_opponentIcon);
    ComponentRegistry::Register<WinWindow>("WinWindow")
        .Field("_rewardButtonsSection", &WinWindow::_rewardButtonsSection)
        .Field("_counter", &WinWindow::_counter);
    ComponentRegistry::Register<LoseWindow>("LoseWindow")
        .Field("_rewardButtonsSection", &LoseWindow::_rewardButtonsSection);
    auto player = ComponentRegistry::Register<PlayerHealthBarUI>("PlayerHealthBarUI");
    HealthBarFields(player);
    auto boss = ComponentRegistry::Register<BossHealthBarUI>("BossHealthBarUI");
    HealthBarFields(boss);
    ComponentRegistry::Register<ConfettiBurst>("ConfettiBurst")
        .Field("colours", &ConfettiBurst::colours)
        .Field("countPerColour", &ConfettiBurst::countPerColour)
        .Field("speed", &ConfettiBurst::speed)
        .Field("size", &ConfettiBurst::size)
        .Field("lifetime", &ConfettiBurst::lifetime)
        .Field("gravity", &ConfettiBurst::gravity)
        .Field("drag", &ConfettiBurst::drag)
        .Field("spin", &ConfettiBurst::spin);
}

}  // namespace

void RegisterScreenComponents() {
    RegisterRewardComponents();
    RegisterLootComponents();
    RegisterScreens();
}

}  // namespace game
