#include "engine/ui/button.h"

#include "engine/templates/component_registry.h"

namespace engine {

void Button::OnPointerClick(PointerEventData& /*event*/) {
    if (IsInteractable()) onClick.Raise();
}

void Button::RegisterFields() {
    auto button = ComponentRegistry::Register<Button>("Button");
    RegisterSharedFields(button);
}

}  // namespace engine
