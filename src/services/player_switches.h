#pragma once
// The player's sound and vibration switches as the settings keep them; a switch never
// set is on.

namespace game {

bool SoundSwitchIsOn();
bool VibrationSwitchIsOn();

}  // namespace game
