/*
 * Rebuilds the cells of the grid row by row, leaving it to fill to say where a row ends.
 */
#include "rewards/room_grid.h"

namespace game {

void FillRoomGrid(const RoomRows& rows, const engine::GameObject& cell,
                  const std::function<bool(engine::GameObject&, int)>& fill) {
    for (int row = 0; row < static_cast<int>(rows.size()); ++row) {
        if (!rows[row]) continue;
        const engine::Transform& places = rows[row]->transform();
        for (int i = 0; i < places.childCount(); ++i) {
            engine::Transform* place = places.GetChild(i);
            // Counts down so that the indexes still to visit stay valid even if a destroyed child
            // leaves the list at once.
            for (int old = place->childCount() - 1; old >= 0; --old) {
                engine::GameObject::Destroy(place->GetChild(old)->gameObject());
            }
            engine::GameObject* copy = engine::GameObject::Instantiate(cell, place);
            copy->SetActive(true);
            // Row 1, place 2 is cell 5; indexes stay distinct only with at most three places a
            // row.
            if (!fill(*copy, row * 3 + i)) {
                engine::GameObject::Destroy(copy);
                break;
            }
        }
    }
}

}  // namespace game
