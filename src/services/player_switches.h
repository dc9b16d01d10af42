#pragma once
// The player's two switches, sound and vibration, kept in the preference store. The
// sound and haptics facades read them when they start; the settings flip them.

#include <string>

namespace game {

class PlayerSwitches {
public:
    PlayerSwitches() = delete;

    inline static const std::string VIBRATION_KEY = "vibration_status";
    inline static const std::string SOUND_KEY = "sound_status";

    // Both switches from their preference keys; when either key is missing both are on
    // and both keys are written as 1.
    static void Load();

    // Flip one switch, store it and apply it: haptics on or off, sound unmuted or muted.
    static void ToggleVibration();
    static void ToggleSound();

    static bool VibrationIsActive() { return vibrationIsActive_; }
    static bool SoundIsActive() { return soundIsActive_; }

    // Both on again, as before Load (for tests).
    static void Reset();

private:
    inline static bool vibrationIsActive_ = true;
    inline static bool soundIsActive_ = true;
};

}  // namespace game
