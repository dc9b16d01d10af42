/*
 * Registers the side names and the two side fields, so that a template can choose them.
 */
#include "ui/window_animation_settings.h"

#include "engine/templates/component_registry.h"

namespace game {

void WindowAnimationSettings::RegisterFields() {
    // Templates use the names, while the animator gets the number: "Left" becomes 2 in its
    // "Animation" integer, so names and values must stay paired.
    engine::ComponentRegistry::RegisterEnum<AnimationType>({{"Top", AnimationType::Top},
                                                            {"Bottom", AnimationType::Bottom},
                                                            {"Left", AnimationType::Left},
                                                            {"Right", AnimationType::Right}});
    engine::ComponentRegistry::Register<WindowAnimationSettings>("WindowAnimationSettings")
        .Field("openAnimation", &WindowAnimationSettings::openAnimation)
        .Field("closeAnimation", &WindowAnimationSettings::closeAnimation);
}

}  // namespace game
