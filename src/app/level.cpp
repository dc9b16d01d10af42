/*
 * Carries a level from set-up through the countdown and the race to a single outcome. Init
 * prepares the vehicle and camera, Play waits out the traffic light and StartRace connects the
 * player's death to Lose. Victory and Lose share the ended_ flag, so whichever comes first closes
 * the race windows, shows its own window and raises its event.
 */
#include "app/level.h"

#include <functional>

#include "app/buff_effects.h"
#include "app/equipped_skin.h"
#include "app/level_windows.h"
#include "app/player_progress.h"
#include "camera/camera_manager.h"
#include "engine/core/errors.h"
#include "engine/core/game_object.h"
#include "save/save.h"
#include "screens/level_progress_window.h"
#include "screens/lose_window.h"
#include "screens/player_health_bar_ui.h"
#include "screens/traffic_light_window.h"
#include "screens/tutorial_window.h"
#include "screens/win_window.h"
#include "services/sound.h"
#include "services/vibration.h"
#include "ui/windows_controller.h"
#include "vehicle/health_component.h"
#include "vehicle/player_control.h"

namespace game {
namespace {

// The traffic light counts down for this long before the race starts.
constexpr float kCountdownSeconds = 2;

PlayerControl& ControlOf(engine::GameObject& player) {
    auto* control = player.GetComponent<PlayerControl>();
    if (!control) throw engine::NullReferenceException("The level's player has no PlayerControl.");
    return *control;
}

}  // namespace

void Level::Init() {
    if (!_player) throw engine::NullReferenceException("");
    DressInEquippedSkin(*_player);
    ApplyBuffsToVehicle(*_player);
    CameraManager::Activate(CameraTypeEnum::START);
    CameraManager::SetTarget(_player.Get(), true);
    // Read last, so the position is the one the vehicle has after its skin and buffs are applied.
    startPosition_ = _player->transform().position();
}

void Level::Play() { StartRoutine(PrePlayRoutine()); }

engine::Routine Level::PrePlayRoutine() {
    auto* window = LevelWindows().ShowWindow<TrafficLightWindow>(std::function<void()>([this] { PrePlayAction(); }));
    // Without a window there is no countdown to wait for, and the routine ends before StartRace.
    if (!window) co_return;
    PrepareTrafficLightWindow(window);
    // The race begins only when the window's own routine has finished; until then this one is
    // suspended.
    co_await StartRoutine(window->WorkRoutine(kCountdownSeconds));
    window->Hide();
    StartRace();
}

void Level::StartRace() {
    OnStartRace();
    PlayerControl& control = ControlOf(*_player);
    LevelWindows().ShowWindow<TutorialWindow>(&control);
    auto* health = _player->GetComponent<HealthComponent>();
    if (!health) throw engine::NullReferenceException("The level's player has no HealthComponent.");
    // Removing the handler before adding it keeps a repeated StartRace from subscribing twice, so
    // that one death makes one call.
    health->OnDied.Unsubscribe(this, &Level::OnPlayerDiedEventHandler);
    health->OnDied.Subscribe(this, &Level::OnPlayerDiedEventHandler);
    LevelWindows().ShowWindow<PlayerHealthBarUI>(health);
    CameraManager::Activate(CameraTypeEnum::PLAY);
    CameraManager::SetTarget(_player.Get(), false);
    // The controls come alive last, once the windows, the death handler and the play camera are in
    // place.
    control.ActivateGame();
}

void Level::CloseRaceWindows() {
    // The level type's hook runs while the race windows have not yet been closed here.
    OnEnded();
    LevelWindows().CloseWindow<LevelProgressWindow>();
    LevelWindows().CloseWindow<TutorialWindow>();
}

void Level::Victory() {
    if (ended_) return;
    // Set before any hook, window or event runs, so a second outcome triggered from one of them
    // returns at once.
    ended_ = true;
    CloseRaceWindows();
    LevelWindows().ShowWindow<WinWindow>();
    // The result is heard, and felt when the player keeps vibration on.
    Sound::Play(WIN_SOUND);
    Vibration::VibrateSuccess();
    // Progress moves on before the event is raised, so a save made by a listener already holds the
    // next level.
    Save::Progress().IncLevel();
    OnVictory.Raise();
}

void Level::Lose() {
    if (ended_) return;
    ended_ = true;
    CloseRaceWindows();
    LevelWindows().ShowWindow<LoseWindow>();
    Sound::Play(LOSE_SOUND);
    Vibration::VibrateFailure();
    ControlOf(*_player).StopGame();
    OnLose.Raise();
}

void Level::OnPlayerDiedEventHandler() {
    // A death after the result changes nothing, and the vehicle stays active.
    if (ended_) return;
    Lose();
    // Comes after Lose, which still reads PlayerControl from the vehicle and raises OnLose while
    // it is active.
    _player->SetActive(false);
}

}  // namespace game
