/*
 * Awake looks the handle up by its path, and the pointer overrides let the engine's slider act
 * first, then set or clear the handle's pressed flag.
 */
#include "ui/custom_slider.h"

#include "engine/core/game_object.h"
#include "engine/templates/component_registry.h"

namespace game {

void CustomSlider::Awake() {
    engine::Slider::Awake();
    // With no object at this path _handle stays empty, and the pointer overrides skip it.
    if (engine::Transform* handle = transform().Find(HANDLE_PATH)) {
        _handle = handle->gameObject()->GetComponent<SliderHandle>();
    }
}

void CustomSlider::OnPointerDown(engine::PointerEventData& event) {
    engine::Slider::OnPointerDown(event);
    if (_handle) _handle->HandleIsPressed = true;
}

void CustomSlider::OnPointerUp(engine::PointerEventData& event) {
    engine::Slider::OnPointerUp(event);
    if (_handle) _handle->HandleIsPressed = false;
}

void CustomSlider::RegisterFields() {
    auto slider = engine::ComponentRegistry::Register<CustomSlider>("CustomSlider");
    engine::Slider::RegisterSliderFields(slider);
}

}  // namespace game
