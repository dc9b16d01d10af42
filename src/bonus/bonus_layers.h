#pragma once
// The physics layers the bonus stage's scripts test by number, besides the vehicle's own
// (util/vehicle_layers.h).

namespace game {

inline constexpr int BONUS_GROUND_LAYER = 10;
inline constexpr int BONUS_ENEMY_LAYER = 11;       // what the vehicle's gun shoots at
inline constexpr int BONUS_PROJECTILE_LAYER = 12;  // what hurts the vehicle
inline constexpr int BONUS_COW_LAYER = 13;         // the cows the UFO beams up

}  // namespace game
