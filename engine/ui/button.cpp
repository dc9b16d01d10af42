/*
 * Raises onClick for a pointer click or a direct Press(), but only while interactable; Press()
 * returns whether it was raised.
 */
#include "engine/ui/button.h"

#include "engine/templates/component_registry.h"

namespace engine {

void Button::OnPointerClick(PointerEventData& /*event*/) { Press(); }

bool Button::Press() {
    if (!IsInteractable()) return false;
    onClick.Raise();
    return true;
}

void Button::RegisterFields() {
    auto button = ComponentRegistry::Register<Button>("Button");
    RegisterSharedFields(button);
}

}  // namespace engine
