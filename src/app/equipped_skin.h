#pragma once
// The player races in the skin they equipped: the level dresses its vehicle in the look
// that the equipped skin names.

#include <optional>
#include <string>

#include "engine/core/game_object.h"

namespace game {

// The look path of the equipped skin; none while no skin is equipped.
std::optional<std::string> EquippedSkinLook();
// Dresses the vehicle's "Models" in the equipped skin's look, over the colours and sizes
// of the vehicle's own template ("Objects/Player/Player"), so dressing again after a
// change of skin leaves nothing of the old one. A look that cannot be read is logged and
// the vehicle keeps its own colours: a broken skin never stops a level.
void DressInEquippedSkin(engine::GameObject& vehicle);

}  // namespace game
