/*
 * Shows or hides the slider's handle and sets the picture on its icon child, if there is one.
 */
#include "ui/slider_handle.h"

#include "engine/core/game_object.h"
#include "engine/templates/component_registry.h"

namespace game {

void SliderHandle::Awake() {
    if (engine::Transform* icon = transform().Find(ICON_PATH)) _image = icon->gameObject()->GetComponent<engine::Image>();
}

void SliderHandle::SetShowState(bool show) { gameObject()->SetActive(show); }

// Looks at the object's own flag, so it reports what SetShowState set even while a parent is
// hidden.
bool SliderHandle::IsShowing() const { return gameObject()->activeSelf(); }

void SliderHandle::SetHandleSprite(engine::Sprite* sprite) {
    if (_image) _image->SetSprite(sprite);
}

void SliderHandle::RegisterFields() { engine::ComponentRegistry::Register<SliderHandle>("SliderHandle"); }

}  // namespace game
