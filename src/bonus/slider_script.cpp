/*
 * Turns the vehicle's x position into a share of the way between two marks every frame; the
 * vehicle is looked up in Start unless the layout set it.
 */
#include "bonus/slider_script.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/templates/component_registry.h"
#include "engine/ui/slider.h"
#include "util/game_object_extensions.h"

namespace game {

void SliderScript::Start() {
    if (!player) player = FindLevelPlayer(transform());
}

float SliderScript::Progress() const {
    if (!start || !end || !player) return 0;
    const float from = start->transform().position().x;
    // The length keeps its sign, so a course running left works too: from 10 to -10 with the
    // vehicle at 0, -10 / -20 gives 0.5.
    const float length = end->transform().position().x - from;
    if (length == 0) return 0;
    return std::clamp((player->transform().position().x - from) / length, 0.0f, 1.0f);
}

void SliderScript::Update() {
    if (slider) slider->SetNormalizedValue(Progress());
}

void SliderScript::RegisterFields() {
    engine::ComponentRegistry::Register<SliderScript>("SliderScript")
        .Field("slider", &SliderScript::slider)
        .Field("start", &SliderScript::start)
        .Field("end", &SliderScript::end)
        .Field("player", &SliderScript::player);
}

}  // namespace game
