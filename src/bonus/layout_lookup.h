#pragma once
// Finding the bonus stage's named objects ("Spawner", "enemy") from a creature: in its own
// layout first, so a layout being replaced never lends its objects to the next one.

#include <string_view>

#include "engine/core/game_object.h"

namespace game {

engine::GameObject* FindInLayout(engine::Transform& from, std::string_view name);

}  // namespace game
