/*
 * Keeps a mark graphic's enabled state in step with isOn_: changes made through the setters, and
 * values already present at OnEnable, reach it through ShowState.
 */
#include "engine/ui/toggle.h"

#include "engine/core/clone_map.h"
#include "engine/templates/component_registry.h"

namespace engine {

void Toggle::OnEnable() {
    Selectable::OnEnable();
    ShowState();
}

void Toggle::SetIsOn(bool on) {
    // An unchanged value raises nothing, so a handler that sets the same state again does not
    // recurse.
    if (on == isOn_) return;
    isOn_ = on;
    ShowState();
    // Raised last so handlers see the new state and mark.
    onValueChanged.Raise(on);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    isOn_ = on;
    ShowState();
}

void Toggle::SetGraphic(Graphic* graphic) {
    graphic_ = graphic;
    ShowState();
}

void Toggle::ShowState() {
    if (Graphic* mark = graphic_.Get()) mark->SetEnabled(isOn_);
}

void Toggle::OnPointerClick(PointerEventData& /*event*/) {
    if (IsInteractable()) SetIsOn(!isOn_);
}

void Toggle::RemapReferences(const CloneMap& map) {
    Selectable::RemapReferences(map);
    map.Remap(graphic_);
}

void Toggle::RegisterFields() {
    auto toggle = ComponentRegistry::Register<Toggle>("Toggle");
    RegisterSharedFields(toggle).Field("isOn", &Toggle::isOn_).Field("graphic", &Toggle::graphic_);
}

}  // namespace engine
