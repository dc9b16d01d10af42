#include "screens/screen_components.h"

#include "engine/templates/component_registry.h"
#include "loot/coin_camera.h"
#include "rewards/reward_buttons_section.h"
#include "rewards/reward_timer_button.h"
#include "rewards/skip_button.h"
#include "rewards/timer_reward_buttons_section.h"
#include "screens/boss_health_bar_ui.h"
#include "screens/confetti_burst.h"
#include "screens/player_health_bar_ui.h"
#include "screens/traffic_light_window.h"
#include "screens/tutorial_window.h"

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
}

void RegisterScreens() {
    ComponentRegistry::Register<TrafficLightWindow>("TrafficLightWindow")
        .Field("_trafficLight", &TrafficLightWindow::_trafficLight)
        .Field("_redLight", &TrafficLightWindow::_redLight)
        .Field("_greenLight", &TrafficLightWindow::_greenLight)
        .Field("_defaultLight", &TrafficLightWindow::_defaultLight)
        .Field("_message", &TrafficLightWindow::_message)
        .Field("_bossMessage", &TrafficLightWindow::_bossMessage)
        .Field("_startConfeti", &TrafficLightWindow::_startConfeti);
    ComponentRegistry::Register<TutorialWindow>("TutorialWindow").Field("_view", &TutorialWindow::_view);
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
        .Field("gravity", &ConfettiBurst::gravity);
}

}  // namespace

void RegisterScreenComponents() {
    RegisterRewardComponents();
    RegisterLootComponents();
    RegisterScreens();
}

}  // namespace game
