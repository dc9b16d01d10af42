#include "app/app_components.h"

#include "app/game_loop.h"
#include "app/loader_view.h"
#include "app/opponent_level.h"

namespace game {

void RegisterAppComponents() {
    GameLoop::RegisterFields();
    OpponentLevel::RegisterFields();
    LoaderView::RegisterFields();
}

}  // namespace game
