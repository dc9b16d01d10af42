#pragma once
// One tab of the market screen: the section's picture over an active or an inactive
// background; a tap opens its section.

#include <functional>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"

namespace game {

class ShopTab : public engine::Component {
public:
    static void RegisterFields();

    ShopTab() = default;
    // A copy starts unbound: Init finds its parts again.
    ShopTab(const ShopTab& other) : engine::Component(other) {}

    // Finds "Icon", "Active", "Inactive" and "Button" and binds the button.
    void Init();
    void SetSpriteFromPath(const std::string& path);
    void SetActiveState(bool active);
    bool IsActiveLook() const;

    std::function<void(ShopTab*)> _clickAction;

private:
    void OnButtonClick();

    engine::Ref<engine::Image> _icon;
    engine::Ref<engine::GameObject> _activeBackground;
    engine::Ref<engine::GameObject> _inactiveBackground;
    engine::Ref<engine::Button> _button;
};

}  // namespace game
