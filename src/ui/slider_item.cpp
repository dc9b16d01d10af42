/*
 * Switches a selector item between two pictures and reports presses on it. The active picture's
 * object doubles as the item's state: SetActiveState turns it on or off and IsActive reads it
 * back, with no separate flag to keep in step.
 */
#include "ui/slider_item.h"

#include "engine/core/game_object.h"
#include "engine/templates/component_registry.h"

namespace game {

namespace {

engine::Image* ImageAt(const engine::Transform& root, const char* path) {
    engine::Transform* child = root.Find(path);
    return child ? child->gameObject()->GetComponent<engine::Image>() : nullptr;
}

}  // namespace

void SliderItem::Awake() {
    _activeImage = ImageAt(transform(), ACTIVE_PATH);
    _inactiveImage = ImageAt(transform(), INACTIVE_PATH);
    _button = gameObject()->GetComponent<engine::Button>();
}

void SliderItem::SetActiveState(bool active) {
    if (_activeImage) _activeImage->gameObject()->SetActive(active);
    if (_inactiveImage) _inactiveImage->gameObject()->SetActive(!active);
}

void SliderItem::SetSpritesForStates(engine::Sprite* activeSprite, engine::Sprite* inactiveSprite) {
    if (_activeImage) _activeImage->SetSprite(activeSprite);
    if (_inactiveImage) _inactiveImage->SetSprite(inactiveSprite);
}

// Takes the parents into account, so an item under a hidden parent counts as not active, as does
// one without an active image.
bool SliderItem::IsActive() const { return _activeImage && _activeImage->gameObject()->activeInHierarchy(); }

// Reacts to the press itself, without waiting for the release.
void SliderItem::OnPointerDown(engine::PointerEventData& /*event*/) { OnClick.Raise(this); }

void SliderItem::RegisterFields() { engine::ComponentRegistry::Register<SliderItem>("SliderItem"); }

}  // namespace game
