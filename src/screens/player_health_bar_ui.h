#pragma once
// The player's health bar: seen only while the player is hurt.

#include "screens/health_bar_ui.h"

namespace game {

class PlayerHealthBarUI : public HealthBarUI {
public:
    static void RegisterFields();

    void UpdateValue(float value) override;

protected:
    void OnShowWith(HealthComponent* argument) override;
};

}  // namespace game
