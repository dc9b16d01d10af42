/*
 * Relays the selector control's choice to this window's own listeners. Showing the window rebuilds
 * the control's items and subscribes the relay; hiding it unsubscribes, so that showing it again
 * does not report each choice twice.
 */
#include "ui/slider_control_window.h"

#include "engine/core/game_object.h"
#include "engine/templates/component_registry.h"

namespace game {

void SliderControlWindow::Awake() {
    if (engine::Transform* control = transform().Find(CONTROL_PATH)) {
        _control = control->gameObject()->GetComponent<SliderControl>();
    }
}

void SliderControlWindow::OnShowWith(std::vector<uint32_t> states) {
    OnButtonClick.Clear();
    if (!_control) return;
    _control->SetControlStates(states);
    _selection = _control->OnSelectedState.Subscribe([this](uint32_t state) { OnButtonClick.Raise(state); });
}

void SliderControlWindow::OnHided() {
    if (_control) _control->OnSelectedState.Unsubscribe(_selection);
}

void SliderControlWindow::RegisterFields() { RegisterWindow<SliderControlWindow>("SliderControlWindow"); }

}  // namespace game
