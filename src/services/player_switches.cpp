#include "services/player_switches.h"

#include "engine/platform/prefs.h"

namespace game {

// Read from the preferences the game settings write ("sound_status", "vibration_status":
// 1 on, 0 off).
bool SoundSwitchIsOn() { return engine::PlayerPrefs::GetInt("sound_status", 1) != 0; }

bool VibrationSwitchIsOn() { return engine::PlayerPrefs::GetInt("vibration_status", 1) != 0; }

}  // namespace game
