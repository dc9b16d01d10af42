/*
 * Runs a race level and measures both racers along world x. Init finds the leader presenter and
 * hides the opponent, PrePlayAction brings the opponent back and launches the presenter, and
 * OnStartRace opens the progress window and sets the opponent moving.
 */
#include "app/opponent_level.h"

#include <algorithm>

#include "app/level_windows.h"
#include "engine/core/errors.h"
#include "engine/core/game_object.h"
#include "engine/templates/component_registry.h"
#include "opponents/nickname_generator.h"
#include "opponents/race_leader_presenter.h"
#include "screens/level_progress_window.h"
#include "ui/windows_controller.h"
#include "vehicle/player_control.h"

namespace game {

void OpponentLevel::Init() {
    Level::Init();
    _leader = GetComponent<RaceLeaderPresenter>();
    if (!_leader) throw engine::NullReferenceException("A race level needs a RaceLeaderPresenter on its root.");
    _leader->Init(this);
    if (_opponent) _opponent->gameObject()->SetActive(false);
}

void OpponentLevel::Victory() {
    // A level that has already ended ignores the win, so neither the base step nor StopGame runs.
    if (Ended()) return;
    Level::Victory();
    if (auto* control = Player() ? Player()->GetComponent<PlayerControl>() : nullptr) control->StopGame();
}

void OpponentLevel::PrePlayAction() {
    if (_opponent) {
        engine::GameObject* opponent = _opponent->gameObject();
        opponent->SetActive(true);
        if (auto* nickname = opponent->GetComponentInChildren<NicknameGenerator>()) nickname->Generate();
    }
    // No null check is needed after Init, which throws when the presenter is missing; Init must
    // therefore have run first.
    _leader->Launch();
}

void OpponentLevel::OnStartRace() {
    LevelWindows().ShowWindow<LevelProgressWindow>();
    if (_opponent) _opponent->follow = true;
}

engine::Vector3 OpponentLevel::FinishPosition() const { return _finishObject->transform().position(); }

float OpponentLevel::CalculatePlayerProgress() const { return ProgressOf(Player()); }

float OpponentLevel::CalculateOpponentProgress() const {
    return ProgressOf(_opponent ? _opponent->gameObject() : nullptr);
}

float OpponentLevel::ProgressOf(const engine::GameObject* racer) const {
    if (!racer) return 0;
    const float start = StartPosition().x;
    const float finish = FinishPosition().x;
    // A start and finish at the same x would divide by zero below.
    if (start == finish) return 0;
    // With start 100 and finish 0, a racer at 75 gives -25 / -100 = 0.25, so tracks towards
    // smaller x work too.
    return std::clamp((racer->transform().position().x - start) / (finish - start), 0.0f, 1.0f);
}

void OpponentLevel::RegisterFields() {
    auto level = engine::ComponentRegistry::Register<OpponentLevel>("OpponentLevel");
    RegisterSharedFields(level)
        .Field("_opponent", &OpponentLevel::_opponent)
        .Field("_finishObject", &OpponentLevel::_finishObject);
}

}  // namespace game
