#pragma once
// Haptics behind the player's vibration switch, through the running engine's haptics.
// The switch starts as the player left it; Enable and Disable change it for the run.

#include "engine/haptics/haptics_device.h"

namespace game {

class Vibration {
public:
    // The device has haptics and the switch is on.
    static bool IsVibrationEnabled();
    static void Enable();
    static void Disable();

    static void VibrateLight();
    static void VibrateMedium();
    static void VibrateHeavy();
    static void VibrateSuccess();
    static void VibrateWarning();
    static void VibrateFailure();
    static void StopAll();

    // The switch is read again from the player's settings on next use (tests).
    static void Reset();

private:
    static bool Active();
    static void SetActive(bool active);
    static void Vibrate(engine::HapticPattern pattern);

    static inline bool known_ = false;  // _active has been read or set this run
    static inline bool _active = false;
};

}  // namespace game
