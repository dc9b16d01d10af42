/*
 * Turns a pointer click into onClick, testing interactability at the click itself.
 */
#include "engine/ui/button.h"

namespace engine {

void Button::OnPointerClick(PointerEventData& /*event*/) {
    if (IsInteractable()) onClick.Raise();
}

}  // namespace engine
