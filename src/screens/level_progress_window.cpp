/*
 * Moves two icons along a strip and fills its bar as a race goes on. OnInit works out the two end
 * points once, OnShowed looks up the running level and writes its number, and Update then reads
 * progress from that level every frame. The player's progress drives both an icon and the bar's
 * fill, so the two stay in step.
 */
#include "screens/level_progress_window.h"

#include "app/g.h"
#include "app/game_loop.h"
#include "app/opponent_level.h"
#include "app/player_progress.h"
#include "app/session.h"
#include "engine/core/game_object.h"
#include "engine/templates/component_registry.h"
#include "save/save.h"
#include "util/error.h"
#include "util/format.h"

namespace game {

void LevelProgressWindow::OnInit() {
    Error::Verify(_fillingImage && _iconsContainer && _playerIcon && _opponentIcon,
                  "LevelProgressWindow needs its filling image, icons container and both icons.");
    engine::Transform* strip = _fillingImage->transform().parent();
    Error::Verify(strip != nullptr, "LevelProgressWindow's filling image needs a parent strip.");
    // The strip's own position, taken into its own space, gives its centre there. With a container
    // 400 wide, half is 200, so the icons run from 200 left of the centre to 200 right of it.
    const engine::Vector3 centre = strip->InverseTransformPoint(strip->position());
    const engine::Vector3 half{_iconsContainer->rect().width * 0.5f, 0, 0};
    _startIconPosition = centre - half;
    _endIconPosition = centre + half;
}

void LevelProgressWindow::OnShowed() {
    Level* level = G::Instance()->Game()->Session()->Level();
    // A level of another type, or no level, gives null here, and Update then leaves the strip as
    // it is.
    _level = dynamic_cast<OpponentLevel*>(level);
    // The stored level counts from zero, so 0 is shown as 1.
    if (_text) _text->SetText(Format("{0}", Save::Progress().Level() + 1));
}

engine::Vector3 LevelProgressWindow::Along(float progress) const {
    // Straight interpolation without clamping: between -200 and 200, progress 0.25 gives -100, and
    // progress above 1 lands past the end.
    return _startIconPosition + (_endIconPosition - _startIconPosition) * progress;
}

namespace {

// Moves an icon only when its place changed: a write of the same place would still count
// as a move for everything watching it.
void MoveProgressIconIfChanged(engine::GameObject& icon, const engine::Vector3& place) {
    engine::Transform& transform = icon.transform();
    if (transform.localPosition() != place) transform.SetLocalPosition(place);
}

}  // namespace

void LevelProgressWindow::Update() {
    if (!_level) return;
    const float player = _level->CalculatePlayerProgress();
    MoveProgressIconIfChanged(*_playerIcon, Along(player));
    _fillingImage->SetFillAmount(player);
    if (!_level->Opponent()) {
        _opponentIcon->SetActive(false);
    } else {
        MoveProgressIconIfChanged(*_opponentIcon, Along(_level->CalculateOpponentProgress()));
    }
}

void LevelProgressWindow::RegisterFields() {
    RegisterWindow<LevelProgressWindow>("LevelProgressWindow")
        .Field("_fillingImage", &LevelProgressWindow::_fillingImage)
        .Field("_text", &LevelProgressWindow::_text)
        .Field("_iconsContainer", &LevelProgressWindow::_iconsContainer)
        .Field("_playerIcon", &LevelProgressWindow::_playerIcon)
        .Field("_opponentIcon", &LevelProgressWindow::_opponentIcon);
}

}  // namespace game
