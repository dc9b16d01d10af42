#pragma once
// The boss's health bar: seen for the whole fight.

#include "screens/health_bar_ui.h"

namespace game {

class BossHealthBarUI : public HealthBarUI {
public:
    static void RegisterFields();
};

}  // namespace game
