/*
 * Derives each flash's colour from its intensity and fade, and picks one for the whole screen from
 * the list that OnEnable and OnDisable maintain.
 */
#include "engine/feedback/screen_flash_feedback.h"

#include <algorithm>

#include "engine/render/internal/enabled_list.h"
#include "engine/templates/component_registry.h"

namespace engine {

Color ScreenFlashFeedback::CurrentColor() const {
    Color current = color;
    // Clamped before fading: alpha 1 at intensity 2 gives 0.5 at half fade, where clamping last
    // would keep it opaque until then.
    current.a = std::clamp(color.a * intensity(), 0.0f, 1.0f) * Fade();
    return current;
}

Color ScreenFlashFeedback::ScreenColor() {
    Color strongest{0, 0, 0, 0};
    for (const ScreenFlashFeedback* flash : EnabledList<ScreenFlashFeedback>::Items()) {
        const Color current = flash->CurrentColor();
        // On equal alpha the earlier flash in the list wins.
        if (current.a > strongest.a) strongest = current;
    }
    return strongest;
}

void ScreenFlashFeedback::OnEnable() { EnabledList<ScreenFlashFeedback>::Add(this); }

void ScreenFlashFeedback::OnDisable() {
    EnabledList<ScreenFlashFeedback>::Remove(this);
    Feedback::OnDisable();
}

void ScreenFlashFeedback::RegisterFields() {
    auto flash = ComponentRegistry::Register<ScreenFlashFeedback>("ScreenFlashFeedback");
    RegisterSharedFields(flash).Field("color", &ScreenFlashFeedback::color);
}

}  // namespace engine
