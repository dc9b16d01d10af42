#include "app/level.h"

#include "engine/core/errors.h"
#include "engine/core/game_object.h"
#include "vehicle/health_component.h"

namespace game {

void Level::Init() {
    if (!_player) throw engine::NullReferenceException("");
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
    auto* health = _player->GetComponent<HealthComponent>();
    if (!health) throw engine::NullReferenceException("The level's player has no HealthComponent.");
    health->OnDied.Unsubscribe(this, &Level::OnPlayerDiedEventHandler);
    health->OnDied.Subscribe(this, &Level::OnPlayerDiedEventHandler);
}

void Level::CloseRaceWindows() {}

void Level::Victory() {
    CloseRaceWindows();
    OnVictory.Raise();
}

void Level::Lose() {
    CloseRaceWindows();
    OnLose.Raise();
}

void Level::OnPlayerDiedEventHandler() {
    Lose();
    _player->SetActive(false);
}

}  // namespace game
