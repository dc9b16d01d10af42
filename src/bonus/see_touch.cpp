/*
 * Reads the pointer once per frame and applies it to both markers, moving them only while the
 * button is held.
 */
#include "bonus/see_touch.h"

#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/input/input_state.h"
#include "engine/templates/component_registry.h"

namespace game {

void SeeTouch::Update() {
    const engine::InputState& input = engine::Input::Current();
    const bool held = input.GetMouseButton(0);
    const engine::Vector2 at = input.mousePosition();
    // Either marker may be unset; the other still works.
    for (engine::GameObject* marker : {first.Get(), second.Get()}) {
        if (!marker) continue;
        marker->SetActive(held);
        // The pointer's coordinates go in unconverted, so the markers must live in a space that
        // uses the same units.
        if (held) marker->transform().SetPosition({at.x, at.y, 0});
    }
}

void SeeTouch::RegisterFields() {
    engine::ComponentRegistry::Register<SeeTouch>("SeeTouch").Field("first", &SeeTouch::first).Field("second", &SeeTouch::second);
}

}  // namespace game
