/*
 * Turns buff levels into multipliers: the vehicle's speeds and hit points and the coin bonus all
 * take theirs from BuffFactor.
 */
#include "app/buff_effects.h"

#include <cmath>

#include "app/game_settings.h"
#include "market/buff_settings.h"
#include "vehicle/health_component.h"
#include "vehicle/player_control.h"

namespace game {

float BuffFactor(EnumBuffType type) {
    const BuffSettings* buffs = GameSettings::Buffs();
    const Buff* buff = nullptr;
    if (!buffs || !buffs->TryGet(type, buff) || buff->GetCurrentLevel() == 0 || buff->MaxLevel() == 0) return 1;
    return buff->GetLevelInfo(-1).value;
}

void ApplyBuffsToVehicle(engine::GameObject& vehicle) {
    if (auto* control = vehicle.GetComponent<PlayerControl>()) {
        const float turbo = BuffFactor(EnumBuffType::BUFF1);
        // The speeds are scaled in place, so a second call on the same vehicle compounds: a factor
        // of 1.2 would become 1.44.
        control->carSpeed *= turbo;
        control->planeSpeed *= turbo;
        control->drillSpeed *= turbo;
    }
    if (auto* health = vehicle.GetComponent<HealthComponent>()) {
        health->ResetMaxHealth(health->MaxHealth() * BuffFactor(EnumBuffType::BUFF2));
    }
}

int MagnetBonusCoins(int earnedCoins) {
    if (earnedCoins <= 0) return 0;
    // Only the part above 1 is extra: 50 coins at 1.25 give 12.5, rounded to 13.
    return static_cast<int>(std::lround(static_cast<float>(earnedCoins) * (BuffFactor(EnumBuffType::BUFF3) - 1)));
}

}  // namespace game
