#pragma once
// The game's settings that every part reads: the level catalogue, the buff settings and
// the opponents' configuration, built once at start-up from the config bundle, and the
// player's two switches for sound and vibration (kept with the sound and haptics, in
// PlayerSwitches).

#include <memory>
#include <string>

#include "generated/configs.h"
#include "services/player_switches.h"

namespace game {

class BuffSettings;
class LevelSettings;

class GameSettings {
public:
    GameSettings() = delete;

    inline static const std::string& VIBRATION_KEY = PlayerSwitches::VIBRATION_KEY;
    inline static const std::string& SOUND_KEY = PlayerSwitches::SOUND_KEY;

    // Builds the catalogue and the buff settings, takes "@opponents" from the service
    // root's configs, then reads the player's switches. Nothing changes when any of it
    // fails.
    static void Load(const ConfGameLevels& levelsConfig, const ConfGameBuffs& buffsConfig);
    // Both switches from their preference keys; when either key is missing both are on
    // and both keys are written as 1.
    static void LoadPlayerSettings() { PlayerSwitches::Load(); }

    // Flip one switch, store it and apply it: haptics on or off, sound unmuted or muted.
    static void VibrationToggle() { PlayerSwitches::ToggleVibration(); }
    static void SoundToggle() { PlayerSwitches::ToggleSound(); }

    // Null until Load.
    static const LevelSettings* Levels() { return levels_.get(); }
    static const BuffSettings* Buffs() { return buffs_.get(); }
    static const std::shared_ptr<ConfOpponents>& opponents() { return opponents_; }
    // The same, for code that cannot go on without them: engine::NullReferenceException
    // naming what is missing before Load.
    static const LevelSettings& RequireLevels();
    static const BuffSettings& RequireBuffs();

    static bool VibrationIsActive() { return PlayerSwitches::VibrationIsActive(); }
    static bool SoundIsActive() { return PlayerSwitches::SoundIsActive(); }

    // Back to the state before Load (for tests).
    static void Reset();

private:
    inline static std::shared_ptr<const LevelSettings> levels_;
    inline static std::shared_ptr<const BuffSettings> buffs_;
    inline static std::shared_ptr<ConfOpponents> opponents_;
};

}  // namespace game
