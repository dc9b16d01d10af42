/*
 * Declares a slider that finds its handle by a fixed child path.
 */
#pragma once
// The engine's slider, telling its handle while the player holds it.

#include "engine/core/object.h"
#include "engine/ui/slider.h"
#include "ui/slider_handle.h"

namespace game {

class CustomSlider : public engine::Slider {
public:
    static void RegisterFields();

    static constexpr const char* HANDLE_PATH = "Handle Slide Area/Handle";

    CustomSlider() = default;
    // Leaves _handle empty, so the copy does not press the original's handle; its own Awake looks
    // up the one beneath it.
    CustomSlider(const CustomSlider& other) : engine::Slider(other) {}

    SliderHandle* Handle() const { return _handle.Get(); }

    void OnPointerDown(engine::PointerEventData& event) override;
    void OnPointerUp(engine::PointerEventData& event) override;

protected:
    void Awake() override;

private:
    engine::Ref<SliderHandle> _handle;
};

}  // namespace game
