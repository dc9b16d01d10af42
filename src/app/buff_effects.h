#pragma once
// What the bought buff levels do in play. Each buff's level value is a factor: Turbo
// (BUFF1) speeds up every form of the vehicle, Armor (BUFF2) raises its hit points,
// Magnet (BUFF3) adds a share of the coins a won level brings. A buff never bought
// leaves play as it is (factor 1).

#include "engine/core/game_object.h"
#include "generated/enums.h"

namespace game {

// The value of the player's current level of the buff; 1 at level 0 or without the buff.
float BuffFactor(EnumBuffType type);
// Turbo and Armor on the level's vehicle, at the level's start.
void ApplyBuffsToVehicle(engine::GameObject& vehicle);
// The extra coins Magnet adds to a won level's coins (rounded to the nearest coin).
int MagnetBonusCoins(int earnedCoins);

}  // namespace game
