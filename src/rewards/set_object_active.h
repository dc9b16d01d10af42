#pragma once
// Shows or hides the object of an authored UI part that a template may leave out.

#include "engine/core/component.h"
#include "engine/core/game_object.h"

namespace game {

inline void SetObjectActive(const engine::Component* part, bool active) {
    if (part) part->gameObject()->SetActive(active);
}

}  // namespace game
