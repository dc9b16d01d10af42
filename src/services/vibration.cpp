/*
 * Passes haptic requests to the running engine when the device supports them and the player's
 * switch is on. The switch is read from the player's settings on first need, then kept in static
 * state and handed on to the engine.
 */
#include "services/vibration.h"

#include "engine/core/engine.h"
#include "engine/haptics/haptics.h"
#include "services/player_switches.h"

namespace game {
namespace {

engine::Haptics& Haptics() { return engine::Haptics::Install(engine::Engine::Current()); }

}  // namespace

bool Vibration::Active() {
    if (!known_) SetActive(PlayerSwitches::VibrationIsActive());
    return _active;
}

void Vibration::SetActive(bool active) {
    known_ = true;
    _active = active;
    Haptics().SetHapticsActive(active);
}

// Support is asked first, so without haptics the player's setting is not even read.
bool Vibration::IsVibrationEnabled() { return Haptics().IsSupported() && Active(); }

void Vibration::Enable() { SetActive(true); }

void Vibration::Disable() { SetActive(false); }

void Vibration::Vibrate(engine::HapticPattern pattern) {
    if (IsVibrationEnabled()) Haptics().Play(pattern);
}

void Vibration::VibrateLight() { Vibrate(engine::HapticPattern::LightImpact); }
void Vibration::VibrateMedium() { Vibrate(engine::HapticPattern::MediumImpact); }
void Vibration::VibrateHeavy() { Vibrate(engine::HapticPattern::HeavyImpact); }
void Vibration::VibrateSuccess() { Vibrate(engine::HapticPattern::Success); }
void Vibration::VibrateWarning() { Vibrate(engine::HapticPattern::Warning); }
void Vibration::VibrateFailure() { Vibrate(engine::HapticPattern::Failure); }

void Vibration::StopAll() {
    if (IsVibrationEnabled()) Haptics().StopAll();
}

// The engine's haptics keep their last state until the next Active or SetActive call hands them a
// new one.
void Vibration::Reset() {
    known_ = false;
    _active = false;
}

}  // namespace game
