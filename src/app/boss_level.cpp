/*
 * Ties the level's outcome to the boss's HealthComponent. Starting the race subscribes OnBossDied,
 * sets the helicopter going and opens two windows; the boss's death then leads through OnBossDied
 * to Victory. Init has to succeed first, because OnStartRace uses _boss and its health unchecked.
 */
#include "app/boss_level.h"

#include "app/level_windows.h"
#include "engine/core/errors.h"
#include "engine/core/game_object.h"
#include "engine/templates/component_registry.h"
#include "screens/boss_health_bar_ui.h"
#include "screens/traffic_light_window.h"
#include "ui/screenbound_indicator_window.h"
#include "ui/windows_controller.h"
#include "vehicle/health_component.h"
#include "vehicle/player_control.h"

namespace game {

void BossLevel::Init() {
    if (!_boss) throw engine::NullReferenceException("A boss level needs its _boss helicopter.");
    if (!_boss->Health()) throw engine::NullReferenceException("The boss helicopter has no HealthComponent.");
    Level::Init();
}

void BossLevel::PrepareTrafficLightWindow(TrafficLightWindow* window) { window->ActivateBossText(); }

void BossLevel::OnStartRace() {
    HealthComponent* health = _boss->Health();
    // Dropping an earlier subscription first keeps a repeated race start from leaving two, so one
    // death calls OnBossDied once.
    health->OnDied.Unsubscribe(this, &BossLevel::OnBossDied);
    health->OnDied.Subscribe(this, &BossLevel::OnBossDied);
    _boss->Play();
    LevelWindows().ShowWindow<BossHealthBarUI>(health);
    LevelWindows().ShowWindow<ScreenboundIndicatorWindow>();
}

void BossLevel::OnBossDied() { Victory(); }

void BossLevel::Victory() {
    // A boss that dies after the level has already ended, say after a loss, must not turn the
    // result into a win.
    if (Ended()) return;
    Level::Victory();
    // The level is over: the vehicle stops, as after a race.
    if (auto* control = Player() ? Player()->GetComponent<PlayerControl>() : nullptr) control->StopGame();
}

void BossLevel::OnEnded() {
    LevelWindows().CloseWindow<BossHealthBarUI>();
    LevelWindows().CloseWindow<ScreenboundIndicatorWindow>();
}

void BossLevel::RegisterFields() {
    auto level = engine::ComponentRegistry::Register<BossLevel>("BossLevel");
    RegisterSharedFields(level).Field("_boss", &BossLevel::_boss);
}

}  // namespace game
