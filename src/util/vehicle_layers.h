#pragma once
// The physics layers of the player's vehicle parts, which the track's triggers test by
// number: 8 ("Car") and 9 ("NotCar"); the drill model moves between them.

namespace game {

inline constexpr int VEHICLE_LAYER = 8;
inline constexpr int VEHICLE_LAYER_IDLE = 9;

constexpr bool IsVehicleLayer(int layer) { return layer == VEHICLE_LAYER || layer == VEHICLE_LAYER_IDLE; }

}  // namespace game
