#include "app/level.h"

#include "camera/camera_manager.h"
#include "engine/core/errors.h"
#include "engine/core/game_object.h"
#include "save/save.h"
#include "vehicle/health_component.h"
#include "vehicle/player_control.h"

namespace game {
namespace {

PlayerControl& ControlOf(engine::GameObject& player) {
    auto* control = player.GetComponent<PlayerControl>();
    if (!control) throw engine::NullReferenceException("The level's player has no PlayerControl.");
    return *control;
}

}  // namespace

void Level::Init() {
    if (!_player) throw engine::NullReferenceException("");
    CameraManager::Activate(CameraTypeEnum::START);
    CameraManager::SetTarget(_player.Get(), true);
    startPosition_ = _player->transform().position();
}

void Level::Play() { StartRoutine(PrePlayRoutine()); }

engine::Routine Level::PrePlayRoutine() {
    PrePlayAction();
    StartRace();
    co_return;
}

void Level::StartRace() {
    OnStartRace();
    PlayerControl& control = ControlOf(*_player);
    auto* health = _player->GetComponent<HealthComponent>();
    if (!health) throw engine::NullReferenceException("The level's player has no HealthComponent.");
    health->OnDied.Unsubscribe(this, &Level::OnPlayerDiedEventHandler);
    health->OnDied.Subscribe(this, &Level::OnPlayerDiedEventHandler);
    CameraManager::Activate(CameraTypeEnum::PLAY);
    CameraManager::SetTarget(_player.Get(), false);
    control.ActivateGame();
}

void Level::CloseRaceWindows() {}

void Level::Victory() {
    CloseRaceWindows();
    Save::Progress().IncLevel();
    OnVictory.Raise();
}

void Level::Lose() {
    CloseRaceWindows();
    ControlOf(*_player).StopGame();
    OnLose.Raise();
}

void Level::OnPlayerDiedEventHandler() {
    Lose();
    _player->SetActive(false);
}

}  // namespace game
