/*
 * Forwards both switch queries to GameSettings on each call, caching nothing.
 */
#include "services/player_switches.h"

#include "app/game_settings.h"

namespace game {

bool SoundSwitchIsOn() { return GameSettings::SoundIsActive(); }

bool VibrationSwitchIsOn() { return GameSettings::VibrationIsActive(); }

}  // namespace game
