/*
 * Keeps a crown over the racer with the greater progress. Init must come first, since it stores
 * the level, finds the anchors and creates the crown that Launch's routine then uses. From there
 * WorkRoutine compares both progress values once a frame until the race is decided.
 */
#include "opponents/race_leader_presenter.h"

#include "app/opponent_level.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/templates/component_registry.h"
#include "util/assets.h"
#include "util/game_object_extensions.h"

namespace game {

void RaceLeaderPresenter::Init(OpponentLevel* level) {
    _playerLevel = level;
    // Without an opponent its anchor stays empty; Launch then starts no routine, so the empty
    // anchor is not read.
    if (engine::PathFollower* opponent = level->Opponent()) {
        _opponetCrownPos = &GetChild(*opponent->gameObject(), CROWN_ANCHOR);
    }
    _playerCrownPos = &GetChild(*level->Player(), CROWN_ANCHOR);
    // The crown belongs to the level, so it goes when the level is destroyed.
    _view = Assets::Create<engine::GameObject>(CROWN_PATH);
    SetParent(*_view, &transform(), false);
    _view->SetActive(false);
}

void RaceLeaderPresenter::Launch() {
    if (_playerLevel && _playerLevel->Opponent()) StartRoutine(WorkRoutine());
}

engine::Routine RaceLeaderPresenter::WorkRoutine() {
    _view->SetActive(true);
    float playerProgress = 0;
    float botProgress = 0;
    while (botProgress < 1) {
        playerProgress = _playerLevel->CalculatePlayerProgress();
        botProgress = _playerLevel->CalculateOpponentProgress();
        // A tie goes to the player, so at 0 against 0 the crown starts over the player.
        engine::GameObject& anchor = playerProgress >= botProgress ? *_playerCrownPos : *_opponetCrownPos;
        engine::Transform& crown = _view->transform();
        crown.SetPosition(anchor.transform().position());
        // Scaling by the frame time keeps the spin independent of frame rate: a 0.5 s frame turns
        // it 30 degrees.
        crown.Rotate({0, SPIN_DEGREES_PER_SECOND * engine::Time::deltaTime(), 0});
        co_await engine::NextFrame{};
        if (playerProgress >= 1) break;
    }
    _view->SetActive(false);
}

void RaceLeaderPresenter::RegisterFields() {
    engine::ComponentRegistry::Register<RaceLeaderPresenter>("RaceLeaderPresenter");
}

}  // namespace game
