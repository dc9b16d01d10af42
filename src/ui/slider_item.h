/*
 * Ties two images and a button to one on/off state. Every item begins inactive; its owner then
 * supplies the pictures, switches the state and listens to OnClick, whose argument is an item, so
 * one listener can serve many.
 */
#pragma once
// One choice of the form selector: an active and an inactive picture, exactly one shown.
// Pressing it (pointer down) raises OnClick.

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/sprite.h"

namespace game {

class SliderItem : public engine::Component, public engine::IPointerDownHandler {
public:
    static void RegisterFields();

    static constexpr const char* ACTIVE_PATH = "ActiveItemImg";
    static constexpr const char* INACTIVE_PATH = "InactiveItemImg";

    SliderItem() = default;
    // Only the component base is copied: OnClick starts without listeners and the image and button
    // references start empty.
    SliderItem(const SliderItem& other) : engine::Component(other) {}

    engine::Event<SliderItem*> OnClick;

    void SetActiveState(bool active);
    void SetSpritesForStates(engine::Sprite* activeSprite, engine::Sprite* inactiveSprite);
    engine::Sprite* ActiveSprite() const { return _activeImage ? _activeImage->sprite() : nullptr; }
    bool IsActive() const;

    void OnPointerDown(engine::PointerEventData& event) override;

protected:
    void Awake() override;
    // Overwrites a choice made before Start, so a first pick has to come later.
    void Start() override { SetActiveState(false); }

private:
    engine::Ref<engine::Image> _activeImage;
    engine::Ref<engine::Image> _inactiveImage;
    engine::Ref<engine::Button> _button;
};

}  // namespace game
