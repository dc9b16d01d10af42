/*
 * Shows a fraction on the loading bar's image; without an image it reads as 0 and writes do
 * nothing.
 */
#include "app/loader_view.h"

#include "engine/templates/component_registry.h"

namespace game {

float LoaderView::Amount() const { return _filler ? _filler->fillAmount() : 0.0f; }

void LoaderView::SetAmount(float amount) {
    if (_filler) _filler->SetFillAmount(amount);
}

void LoaderView::Awake() {
    if (!_filler) return;
    // Waking forces the filled type, whatever the template had set.
    _filler->SetType(engine::ImageType::Filled);
    _filler->SetFillAmount(0);
}

void LoaderView::RegisterFields() {
    engine::ComponentRegistry::Register<LoaderView>("LoaderView").Field("_filler", &LoaderView::_filler);
}

}  // namespace game
