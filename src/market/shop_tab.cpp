/*
 * Runs one market tab: Init finds its parts, SetActiveState swaps its two backgrounds, and a tap
 * is passed to _clickAction. Parts that are not found are skipped, so calls made before Init
 * change nothing.
 */
#include "market/shop_tab.h"

#include "engine/core/game_object.h"
#include "engine/templates/component_registry.h"
#include "util/assets.h"

namespace game {
namespace {

// Returns null when there is no such child, which lets Init treat the parts as optional.
engine::GameObject* Child(engine::Transform& root, std::string_view name) {
    engine::Transform* found = root.Find(name);
    return found ? found->gameObject() : nullptr;
}

}  // namespace

void ShopTab::Init() {
    if (engine::GameObject* icon = Child(transform(), "Icon")) _icon = icon->GetComponent<engine::Image>();
    _activeBackground = Child(transform(), "Active");
    _inactiveBackground = Child(transform(), "Inactive");
    engine::GameObject* button = Child(transform(), "Button");
    // A tab without a "Button" child uses the Button on its own object.
    _button = button ? button->GetComponent<engine::Button>() : gameObject()->GetComponent<engine::Button>();
    if (_button) _button->onClick.Subscribe(this, &ShopTab::OnButtonClick);
}

void ShopTab::SetSpriteFromPath(const std::string& path) {
    if (_icon) _icon->SetSprite(Assets::Load<engine::Sprite>(path));
}

void ShopTab::SetActiveState(bool active) {
    if (_activeBackground) _activeBackground->SetActive(active);
    if (_inactiveBackground) _inactiveBackground->SetActive(!active);
}

// Reads the look back from the active background, so a tab without one reports false.
bool ShopTab::IsActiveLook() const { return _activeBackground && _activeBackground->activeSelf(); }

void ShopTab::OnButtonClick() {
    // The tab passes itself, so one handler can serve several tabs and tell them apart.
    if (_clickAction) _clickAction(this);
}

void ShopTab::RegisterFields() { engine::ComponentRegistry::Register<ShopTab>("ShopTab"); }

}  // namespace game
