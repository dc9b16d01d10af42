/*
 * Shows a hint after a spell without input and can slow the game while it is visible. OnShowWith
 * sets the first delay and finds the level's data; Update counts down and reacts to input.
 */
#include "screens/tutorial_window.h"

#include "app/game_settings.h"
#include "app/player_progress.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/templates/component_registry.h"
#include "save/save.h"

namespace game {

void TutorialWindow::OnShowWith(PlayerControl* player) {
    _input = player;
    _timer = FIRST_DELAY_TIME;
    const uint32_t current = Save::Progress().LevelId();
    const auto found = GameSettings::RequireLevels().GetBy([current](const LevelData& level) { return level.ID() == current; });
    _level.reset();
    // With no matching level the data stays empty, and the hint then appears at normal speed.
    if (!found.empty()) _level = found.front();
    if (_view) _view->SetActive(false);
}

// The window can be hidden while the game is slowed, so normal speed is set here too.
void TutorialWindow::OnHided() { engine::Time::SetTimeScale(1); }

void TutorialWindow::Update() {
    // While the game is paused (its time stopped) the hint neither counts nor starts it.
    if (!_input || engine::Time::timeScale() == 0) return;
    if (_input->HasInput().Value()) {
        _timer = WAITING_TINE;
        if (_view) _view->SetActive(false);
        engine::Time::SetTimeScale(1);
        return;
    }
    _timer -= engine::Time::deltaTime();
    // The timer stays at or below zero until the next input, so this branch repeats every frame
    // and keeps the hint and speed in force.
    if (_timer <= 0) {
        if (_view) _view->SetActive(true);
        const bool tutorial = _level && _level->Type() == EnumLevelType::TUTORIAL;
        engine::Time::SetTimeScale(tutorial ? SLOW_MOTION_VALUE : 1.0f);
    }
}

void TutorialWindow::RegisterFields() {
    RegisterWindow<TutorialWindow>("TutorialWindow").Field("_view", &TutorialWindow::_view);
}

}  // namespace game
