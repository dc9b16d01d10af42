#include "app/g.h"

#include "config/configs.h"

namespace game {

// SetWindows and SetGame are defined beside the start-up sequence, which includes the
// window manager and the game loop.

void G::SetConfigs(std::shared_ptr<Configs> configs) { configs_ = std::move(configs); }

}  // namespace game
