#include "screens/player_health_bar_ui.h"

namespace game {

void PlayerHealthBarUI::UpdateValue(float value) {
    if (value < 1) ShowView();
    else HideView();
    HealthBarUI::UpdateValue(value);
}

void PlayerHealthBarUI::OnShowWith(HealthComponent* argument) {
    HealthBarUI::OnShowWith(argument);
    // Hidden until the next change of health.
    HideView();
}

}  // namespace game
