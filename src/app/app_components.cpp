#include "app/app_components.h"

#include "app/game_loop.h"
#include "app/loader_view.h"
#include "app/opponent_level.h"
#include "app/win_or_lose.h"

namespace game {

void RegisterAppComponents() {
    GameLoop::RegisterFields();
    OpponentLevel::RegisterFields();
    WinOrLose::RegisterFields();
    LoaderView::RegisterFields();
}

}  // namespace game
