/*
 * Registers the player and the three effect types, each with the fields that templates can set.
 * Effects go through RegisterEffect, which adds the shared fields and returns the registration, so
 * that a type's own fields can be chained on. The names are plain strings, so renaming a C++
 * member does not change its name in templates.
 */
#include "engine/feedback/feedback_types.h"

#include <string>
#include <utility>

#include "engine/feedback/camera_shake_feedback.h"
#include "engine/feedback/feedback_player.h"
#include "engine/feedback/position_shake_feedback.h"
#include "engine/feedback/screen_flash_feedback.h"
#include "engine/templates/component_registry.h"

namespace engine {
namespace {

// An effect type with the fields every effect has.
template <class T>
ComponentRegistration<T> RegisterEffect(std::string name) {
    // Both members belong to Feedback, so T has to derive from it.
    return ComponentRegistry::Register<T>(std::move(name))
        .Field("duration", &Feedback::duration)
        .Field("unscaledTime", &Feedback::unscaledTime);
}

}  // namespace

void RegisterFeedbackTypes() {
    // The player is no Feedback and has no duration, so it is registered directly.
    ComponentRegistry::Register<FeedbackPlayer>("FeedbackPlayer").Field("feedbacks", &FeedbackPlayer::feedbacks);
    RegisterEffect<CameraShakeFeedback>("CameraShakeFeedback")
        .Field("amplitude", &CameraShakeFeedback::amplitude)
        .Field("rotationAmplitude", &CameraShakeFeedback::rotationAmplitude)
        .Field("frequency", &CameraShakeFeedback::frequency)
        .Field("range", &CameraShakeFeedback::range)
        .Field("brain", &CameraShakeFeedback::brain);
    RegisterEffect<PositionShakeFeedback>("PositionShakeFeedback")
        .Field("target", &PositionShakeFeedback::target)
        .Field("amplitude", &PositionShakeFeedback::amplitude)
        .Field("frequency", &PositionShakeFeedback::frequency);
    RegisterEffect<ScreenFlashFeedback>("ScreenFlashFeedback")
        .Field("color", &ScreenFlashFeedback::color);
}

}  // namespace engine
