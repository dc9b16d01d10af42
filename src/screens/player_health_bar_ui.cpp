/*
 * Adds a visibility rule to the shared health bar: a ratio below 1 shows it and a full one hides
 * it.
 */
#include "screens/player_health_bar_ui.h"

#include "engine/templates/component_registry.h"

namespace game {

void PlayerHealthBarUI::UpdateValue(float value) {
    // A value of 0.99 shows the bar and 1 hides it; 0 also counts as hurt here.
    if (value < 1) ShowView();
    else HideView();
    HealthBarUI::UpdateValue(value);
}

void PlayerHealthBarUI::OnShowWith(HealthComponent* argument) {
    HealthBarUI::OnShowWith(argument);
    // Hidden until the next change of health.
    HideView();
}

void PlayerHealthBarUI::RegisterFields() {
    auto bar = RegisterWindow<PlayerHealthBarUI>("PlayerHealthBarUI");
    RegisterSharedFields(bar);
}

}  // namespace game
