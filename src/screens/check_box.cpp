/*
 * Keeps a checked and an interactable flag and has UpdateView redraw from both after each change.
 * SetState raises no event; only a click raises OnChangeState, once the view already shows the new
 * state, so a listener may call SetState without being called back.
 */
#include "screens/check_box.h"

#include "engine/core/game_object.h"
#include "engine/templates/component_registry.h"

namespace game {

void CheckBox::Start() {
    if (_button) _button->onClick.Subscribe(this, &CheckBox::OnButtonClick);
    UpdateView();
}

void CheckBox::SetState(bool checked) {
    _isChecked = checked;
    UpdateView();
}

void CheckBox::SetInteractable(bool interactable) {
    _isInteractable = interactable;
    UpdateView();
}

void CheckBox::UpdateView() {
    if (_activeImage) _activeImage->gameObject()->SetActive(_isChecked);
    if (_inactiveImage) _inactiveImage->gameObject()->SetActive(!_isChecked);
    if (!_button) return;
    _button->SetInteractable(_isInteractable);
    // The button's graphic has to follow the image now shown, since the other one is switched off.
    _button->SetTargetGraphic(_isChecked ? _activeImage.Get() : _inactiveImage.Get());
}

void CheckBox::OnButtonClick() {
    // OnButtonClick is public, so it checks the flag itself.
    if (!_isInteractable) return;
    _isChecked = !_isChecked;
    UpdateView();
    OnChangeState.Raise(_isChecked);
}

void CheckBox::RegisterFields() {
    engine::ComponentRegistry::Register<CheckBox>("CheckBox")
        .Field("_button", &CheckBox::_button)
        .Field("_activeImage", &CheckBox::_activeImage)
        .Field("_inactiveImage", &CheckBox::_inactiveImage)
        .Field("_isInteractable", &CheckBox::_isInteractable)
        .Field("_isChecked", &CheckBox::_isChecked);
}

}  // namespace game
