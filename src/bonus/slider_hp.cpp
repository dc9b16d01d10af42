/*
 * Takes the hit points found in Start as the full bar and writes the remaining share to the slider
 * every frame.
 */
#include "bonus/slider_hp.h"

#include <algorithm>

#include "engine/templates/component_registry.h"
#include "engine/ui/slider.h"
#include "loot/enemy_info.h"

namespace game {

void SliderHP::Start() {
    if (enemy) startHp_ = enemy->hp;
}

float SliderHP::Share() const {
    if (!enemy || startHp_ <= 0) return 0;
    // The casts avoid integer division: 3 of 4 gives 0.75, not 0. Clamping holds negative hit
    // points at 0.
    return std::clamp(static_cast<float>(enemy->hp) / static_cast<float>(startHp_), 0.0f, 1.0f);
}

void SliderHP::Update() {
    if (slider) slider->SetNormalizedValue(Share());
}

void SliderHP::RegisterFields() {
    engine::ComponentRegistry::Register<SliderHP>("SliderHP")
        .Field("slider", &SliderHP::slider)
        .Field("enemy", &SliderHP::enemy);
}

}  // namespace game
