#pragma once
// The form selector's handle: shown while an item is chosen, with that item's picture,
// and whether the player holds it.

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/sprite.h"

namespace game {

class SliderHandle : public engine::Component {
public:
    static void RegisterFields();

    static constexpr const char* ICON_PATH = "BehaviourIcon";

    SliderHandle() = default;
    SliderHandle(const SliderHandle& other) : engine::Component(other) {}

    bool HandleIsPressed = false;

    void SetShowState(bool show);
    bool IsShowing() const;
    void SetHandleSprite(engine::Sprite* sprite);
    engine::Sprite* HandleSprite() const { return _image ? _image->sprite() : nullptr; }

protected:
    void Awake() override;
    void OnDisable() override { HandleIsPressed = false; }

private:
    engine::Ref<engine::Image> _image;
};

}  // namespace game
