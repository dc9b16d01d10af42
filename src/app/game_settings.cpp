/*
 * Holds the settings in static members, so the whole process shares one set. Load needs the
 * service root and its configs to exist first; until it succeeds, RequireLevels and RequireBuffs
 * throw. Each switch lives twice: a flag in memory for quick reads and a preference for the next
 * start, and a toggle updates both before telling the service.
 */
#include "app/game_settings.h"

#include "app/g.h"
#include "app/level_settings.h"
#include "config/configs.h"
#include "engine/core/errors.h"
#include "engine/platform/prefs.h"
#include "market/buff_settings.h"
#include "services/sound.h"
#include "services/vibration.h"

namespace game {

namespace {

std::shared_ptr<ConfOpponents> OpponentsFromServiceRoot() {
    G* root = G::Instance();
    if (!root || !root->GetConfigs()) {
        throw engine::NullReferenceException("GameSettings.Load: the service root has no configs");
    }
    return root->GetConfigs()->Get<ConfOpponents>("@opponents");
}

}  // namespace

void GameSettings::Load(const ConfGameLevels& levelsConfig, const ConfGameBuffs& buffsConfig) {
    // Everything that can fail is built into locals first, for instance LevelSettings throws on a
    // bad default sequence. The members are then replaced by moves, so an exception leaves the
    // earlier settings whole.
    auto levels = std::make_shared<const LevelSettings>(levelsConfig);
    auto buffs = std::make_shared<const BuffSettings>(buffsConfig);
    auto opponents = OpponentsFromServiceRoot();
    levels_ = std::move(levels);
    buffs_ = std::move(buffs);
    opponents_ = std::move(opponents);
    LoadPlayerSettings();
}

void GameSettings::LoadPlayerSettings() {
    // One missing key resets the pair: with sound stored as 0 and no vibration key, sound becomes
    // 1 again.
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

void GameSettings::VibrationToggle() {
    vibrationIsActive_ = !vibrationIsActive_;
    engine::PlayerPrefs::SetInt(VIBRATION_KEY, vibrationIsActive_ ? 1 : 0);
    if (vibrationIsActive_) {
        Vibration::Enable();
    } else {
        Vibration::Disable();
    }
}

void GameSettings::SoundToggle() {
    soundIsActive_ = !soundIsActive_;
    engine::PlayerPrefs::SetInt(SOUND_KEY, soundIsActive_ ? 1 : 0);
    if (soundIsActive_) {
        Sound::Unmute();
    } else {
        Sound::Mute();
    }
}

const LevelSettings& GameSettings::RequireLevels() {
    if (!levels_) throw engine::NullReferenceException("GameSettings.Levels: the level catalogue is not loaded");
    return *levels_;
}

const BuffSettings& GameSettings::RequireBuffs() {
    if (!buffs_) throw engine::NullReferenceException("GameSettings.Buffs: the buff settings are not loaded");
    return *buffs_;
}

void GameSettings::Reset() {
    // Only memory is cleared; the stored preferences stay, and the next Load reads them again.
    levels_.reset();
    buffs_.reset();
    opponents_.reset();
    vibrationIsActive_ = true;
    soundIsActive_ = true;
}

}  // namespace game
