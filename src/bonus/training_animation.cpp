/*
 * Folds a growing clock into a share that runs from 0 to 1 and back, and places the hint that far
 * between the arrows. Their positions are read every frame, so the hint follows if they move.
 */
#include "bonus/training_animation.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/templates/component_registry.h"

namespace game {

// Real time: the hint also moves while the stage waits, paused, for its start.
void TrainingAnimation::Update() {
    if (!hint || !left || !right || time <= 0) return;
    elapsed_ += engine::Time::unscaledDeltaTime();
    // With `time` 1, 1.25 s elapsed gives phase 1.25 and t 0.75, on the way back. The wrap at 2
    // falls where t is 0, so there is no jump.
    const float phase = std::fmod(elapsed_ / time, 2.0f);
    const float t = phase <= 1 ? phase : 2 - phase;
    const engine::Vector3 from = left->transform().position();
    hint->transform().SetPosition(from + (right->transform().position() - from) * t);
}

void TrainingAnimation::RegisterFields() {
    engine::ComponentRegistry::Register<TrainingAnimation>("TrainingAnimation")
        .Field("hint", &TrainingAnimation::hint)
        .Field("left", &TrainingAnimation::left)
        .Field("right", &TrainingAnimation::right)
        .Field("time", &TrainingAnimation::time);
}

}  // namespace game
