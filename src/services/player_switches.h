#pragma once
// The player's sound and vibration switches as the game settings hold them (on until the
// settings read the stored ones).

namespace game {

bool SoundSwitchIsOn();
bool VibrationSwitchIsOn();

}  // namespace game
