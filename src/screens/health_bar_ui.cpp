/*
 * Binds the bar to one health component at a time: showing it subscribes to the owner's events and
 * hiding it unsubscribes. The owner's death switches off only the two images, so the window stays
 * subscribed until it is hidden or given another owner.
 */
#include "screens/health_bar_ui.h"

#include "engine/core/game_object.h"
#include "rewards/set_object_active.h"

namespace game {

void HealthBarUI::Awake() { _anchor = GetComponent<AnchorToTarget>(); }

void HealthBarUI::SetViewActive(bool active) {
    SetObjectActive(_fill.Get(), active);
    SetObjectActive(_background.Get(), active);
}

void HealthBarUI::ShowView() { SetViewActive(true); }
void HealthBarUI::HideView() { SetViewActive(false); }

void HealthBarUI::UpdateValue(float value) {
    if (!_fill) return;
    _fill->SetFillAmount(value);
    _fill->SetColor(_colours.Evaluate(value));
}

void HealthBarUI::OnShowWith(HealthComponent* argument) {
    // Shown again for a new owner while still visible: the old owner lets go of the bar.
    Unsubscribe();
    // Stored before the null check, so showing without an owner also clears the previous one.
    target_ = argument;
    if (!argument) return;
    argument->OnDied.Subscribe(this, &HealthBarUI::HideView);
    argument->OnChangeValue.Subscribe(this, &HealthBarUI::UpdateValue);
    if (_anchor) _anchor->Target = argument->gameObject();
    // Sets the starting fill at once, without waiting for a change event.
    UpdateValue(argument->HealthRatio());
}

void HealthBarUI::OnHided() { Unsubscribe(); }

void HealthBarUI::Unsubscribe() {
    // target_ is kept after unsubscribing, so this can run twice for the same owner.
    if (!target_) return;
    target_->OnDied.Unsubscribe(this, &HealthBarUI::HideView);
    target_->OnChangeValue.Unsubscribe(this, &HealthBarUI::UpdateValue);
}

}  // namespace game
