/*
 * Keeps the two switches in memory and mirrors each flip to the preferences before applying it.
 * Load only fills the values and applies nothing; Sound::Init reads them afterwards, so Load has
 * to come first for a stored choice to count.
 */
#include "services/player_switches.h"

#include "engine/platform/prefs.h"
#include "services/sound.h"
#include "services/vibration.h"

namespace game {

void PlayerSwitches::Load() {
    // One missing key resets both: a stored sound value of 0 is overwritten with 1 when the
    // vibration key is absent.
    if (!engine::PlayerPrefs::HasKey(VIBRATION_KEY) || !engine::PlayerPrefs::HasKey(SOUND_KEY)) {
        vibrationIsActive_ = true;
        soundIsActive_ = true;
        engine::PlayerPrefs::SetInt(VIBRATION_KEY, 1);
        engine::PlayerPrefs::SetInt(SOUND_KEY, 1);
        return;
    }
    vibrationIsActive_ = engine::PlayerPrefs::GetInt(VIBRATION_KEY) != 0;
    soundIsActive_ = engine::PlayerPrefs::GetInt(SOUND_KEY) != 0;
}

void PlayerSwitches::ToggleVibration() {
    vibrationIsActive_ = !vibrationIsActive_;
    engine::PlayerPrefs::SetInt(VIBRATION_KEY, vibrationIsActive_ ? 1 : 0);
    if (vibrationIsActive_) {
        Vibration::Enable();
    } else {
        Vibration::Disable();
    }
}

void PlayerSwitches::ToggleSound() {
    soundIsActive_ = !soundIsActive_;
    engine::PlayerPrefs::SetInt(SOUND_KEY, soundIsActive_ ? 1 : 0);
    if (soundIsActive_) {
        Sound::Unmute();
    } else {
        Sound::Mute();
    }
}

// Touches memory only; the stored keys and the current mute state stay as they are.
void PlayerSwitches::Reset() {
    vibrationIsActive_ = true;
    soundIsActive_ = true;
}

}  // namespace game
