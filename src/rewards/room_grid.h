#pragma once
// The three-row grid of the daily calendar and the chest room: row r starts at cell 3r,
// and each child of a row is the place of one cell.

#include <array>
#include <functional>

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/ui/rect_transform.h"

namespace game {

using RoomRows = std::array<engine::RectTransform*, 3>;

// Puts a fresh active copy of cell under each place (replacing what was there) and hands
// it to fill with its index; stops a row at the first index where fill answers false.
void FillRoomGrid(const RoomRows& rows, const engine::GameObject& cell,
                  const std::function<bool(engine::GameObject&, int)>& fill);

}  // namespace game
