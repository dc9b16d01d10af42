/*
 * Builds the shared settings from the config bundle and keeps them in static members for the whole
 * program. The service root must already hold its configs when Load runs, because the opponents'
 * part is fetched from there and not passed in.
 */
#include "app/game_settings.h"

#include "app/g.h"
#include "app/level_settings.h"
#include "config/configs.h"
#include "engine/core/errors.h"
#include "market/buff_settings.h"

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
    auto levels = std::make_shared<const LevelSettings>(levelsConfig);
    auto buffs = std::make_shared<const BuffSettings>(buffsConfig);
    auto opponents = OpponentsFromServiceRoot();
    // The members are replaced only after all three parts exist, so an exception while building
    // one leaves the earlier settings whole.
    levels_ = std::move(levels);
    buffs_ = std::move(buffs);
    opponents_ = std::move(opponents);
    LoadPlayerSettings();
}

const LevelSettings& GameSettings::RequireLevels() {
    if (!levels_) throw engine::NullReferenceException("GameSettings.Levels: the level catalogue is not loaded");
    return *levels_;
}

const BuffSettings& GameSettings::RequireBuffs() {
    if (!buffs_) throw engine::NullReferenceException("GameSettings.Buffs: the buff settings are not loaded");
    return *buffs_;
}

// References handed out earlier by RequireLevels and RequireBuffs must not be used after this.
void GameSettings::Reset() {
    levels_.reset();
    buffs_.reset();
    opponents_.reset();
    PlayerSwitches::Reset();
}

}  // namespace game
