/*
 * Runs the static RegisterFields of each component class listed below; a class left out is not
 * registered by this call.
 */
#include "app/app_components.h"

#include "app/boss_level.h"
#include "app/game_loop.h"
#include "app/loader_view.h"
#include "app/opponent_level.h"
#include "app/pause_hotkeys.h"

namespace game {

void RegisterAppComponents() {
    GameLoop::RegisterFields();
    PauseHotkeys::RegisterFields();
    OpponentLevel::RegisterFields();
    BossLevel::RegisterFields();
    LoaderView::RegisterFields();
}

}  // namespace game
