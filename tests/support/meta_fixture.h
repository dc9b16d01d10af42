/*
 * Prepares the static state that meta-game code reads, and offers builders for small level and
 * buff catalogues. The constructor opens the preferences, hands the config set to the service root
 * and fills it through AddConsumable, AddItem and Add. It does not load the game settings: a test
 * calls LoadSettings itself, with the default catalogues or its own, before it touches Save.
 * TearDown resets the static holders, which would otherwise carry over into the next test.
 */
#pragma once
// The world a meta-game test runs in: a fresh engine, preferences in a fresh folder, and
// a service root holding a small config set made in memory (the two consumables, skins of
// two slots, an item without a slot and the opponents). Every static holder and setting
// is put back afterwards.

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/g.h"
#include "app/game_settings.h"
#include "config/configs.h"
#include "config/game_configs.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/platform/prefs.h"
#include "generated/configs.h"
#include "generated/enum_helper.h"
#include "market/inventory.h"
#include "rewards/net_time.h"
#include "rewards/time_rewards.h"
#include "save/hash.h"
#include "save/save.h"
#include "services/sound.h"
#include "services/vibration.h"
#include "support/temp_dir.h"
#include "util/settings.h"

namespace game::meta_test {

// The consumables use the game's own item ids, while the ids from 1001 up are made up for the
// tests.
constexpr uint32_t kCoin = EnumExtensions::COIN_ITEM_ID;
constexpr uint32_t kKey = EnumExtensions::KEY_ITEM_ID;
constexpr uint32_t kRedSkin = 1001;   // body slot
constexpr uint32_t kBlueSkin = 1002;  // body slot
constexpr uint32_t kHat = 1003;       // the other slot
constexpr uint32_t kSticker = 1004;   // no slot

inline ConfLevelData LevelOf(uint32_t id, EnumLevelType type) {
    ConfLevelData level;
    level.levelID = id;
    level.levelType = type;
    return level;
}

inline ConfLevelsPattern PatternOf(std::vector<EnumLevelType> types) {
    ConfLevelsPattern pattern;
    pattern.sequence = std::move(types);
    return pattern;
}

inline ConfGameLevels CatalogueOf(std::vector<ConfLevelData> levels, std::vector<uint32_t> defaultSequence,
                                  std::vector<ConfLevelsPattern> patterns) {
    // originalPattern is not set and keeps its default; only the levels, the default sequence and
    // the custom patterns are filled.
    ConfGameLevels config;
    config.levels = std::move(levels);
    config.original = std::move(defaultSequence);
    config.customPatterns = std::move(patterns);
    return config;
}

// Two tutorial levels, three common ones (the default sequence 5, 3, 4) and one boss.
inline ConfGameLevels TutorialCatalogue() {
    using enum EnumLevelType;
    // The sequence differs from the order of the ids, so a test can tell a place in the sequence
    // from a level id: the first place holds level 5. Levels 1, 2 and 6 are in the catalogue only.
    return CatalogueOf({LevelOf(1, TUTORIAL), LevelOf(2, TUTORIAL), LevelOf(3, COMMON), LevelOf(4, COMMON),
                        LevelOf(5, COMMON), LevelOf(6, BOSS)},
                       {5, 3, 4}, {PatternOf({COMMON, COMMON, BOSS})});
}

// A buff of every type, each with as many levels as given, priced 100, 200, ...
inline ConfGameBuffs BuffsOf(std::initializer_list<std::pair<EnumBuffType, int>> buffs) {
    ConfGameBuffs config;
    // The list has to be set before push_back can reach it through the arrow below. With no buffs
    // given, it is present but empty.
    config.buffs = std::vector<ConfBuff>{};
    for (const auto& [type, levels] : buffs) {
        ConfBuff buff;
        buff.buffType = type;
        buff.view.title = "buff " + std::to_string(static_cast<int>(type));
        buff.progression.levels = std::vector<ConfBuffLevel>{};
        // Counting from 1 gives the first level a price of 100 and a value of 1; for {BUFF1, 3}
        // the prices are 100, 200 and 300. A count of 0 leaves a buff with an empty list of
        // levels.
        for (int i = 1; i <= levels; ++i) {
            ConfBuffLevel level;
            level.price = static_cast<uint32_t>(100 * i);
            level.value = static_cast<float>(i);
            buff.progression.levels->push_back(level);
        }
        config.buffs->push_back(buff);
    }
    return config;
}

class MetaTest : public ::testing::Test {
protected:
    MetaTest() {
        engine::PlayerPrefs::Open(dir.Path());
        root = engine::GameObject::Create("G")->AddComponent<G>();
        // The root gets the same shared object that Add fills, so the entries can follow
        // afterwards.
        root->SetConfigs(configs);
        AddConsumable(kCoin, "@inventory/coin", EnumConsumable::COIN);
        AddConsumable(kKey, "@inventory/key", EnumConsumable::KEY);
        AddItem(kRedSkin, "@inventory/red", EnumSlotType::Slot2);
        AddItem(kBlueSkin, "@inventory/blue", EnumSlotType::Slot2);
        AddItem(kHat, "@inventory/hat", EnumSlotType::Slot3);
        AddItem(kSticker, "@inventory/sticker", EnumSlotType::NONE);
        ConfOpponents opponents;
        opponents.nicknames = std::vector<std::string>{"Dash", "Comet"};
        Add(Configs::ID("@opponents"), "@opponents", std::move(opponents));
    }

    void TearDown() override {
        // gtest calls TearDown before it destroys the fixture, so the engine and the root still
        // exist here. The preferences are closed last, before their folder goes.
        TimeRewards::Reset();
        Save::Reset();
        GameSettings::Reset();
        Settings::RestoreDefaults();
        Sound::Reset();
        Vibration::Reset();
        engine::PlayerPrefs::Close();
    }

    // Puts conf into the configs under id and strid, as a resolved entry.
    template <class T>
    std::shared_ptr<T> Add(uint32_t id, const std::string& strid, T conf) {
        // The entry and the caller share this one object, so a change made through the returned
        // pointer also changes the config in the set.
        auto shared = std::make_shared<T>(std::move(conf));
        shared->id = id;
        shared->strid = strid;
        ConfEntry entry;
        entry.id = id;
        // Taken from the object itself, so the entry's class id always matches the type that was
        // passed in.
        entry.class_id = shared->CLASS_ID();
        entry._conf = shared;
        entry.status = ConfEntry::ST_RESOLVED;
        // Add answers 0 on success. EXPECT is used because ASSERT only works in functions that
        // return void; a failure is recorded and the object is still returned.
        EXPECT_EQ(configs->Add(id, entry, Hash::CRC32(strid)), 0) << strid;
        return shared;
    }

    void AddConsumable(uint32_t id, const std::string& strid, EnumConsumable type) {
        ConfConsumable conf;
        conf.itemType = EnumItemType::CONSUMABLE;
        conf.slotType = EnumSlotType::NONE;
        conf.type = type;
        Add(id, strid, std::move(conf));
    }

    void AddItem(uint32_t id, const std::string& strid, EnumSlotType slot) {
        ConfSkin conf;
        conf.slotType = slot;
        // The skin's path ends in what follows the last slash: "@inventory/red" becomes
        // "Vehicles/Skins/red". Without a slash, rfind gives npos, npos + 1 wraps to 0, and the
        // whole strid is used.
        conf.path = "Vehicles/Skins/" + strid.substr(strid.rfind('/') + 1);
        Add(id, strid, std::move(conf));
    }

    void LoadSettings(const ConfGameLevels& levels = TutorialCatalogue(),
                      const ConfGameBuffs& buffs = BuffsOf({{EnumBuffType::BUFF1, 3}})) {
        // Without arguments this loads the six tutorial catalogue levels and one buff, BUFF1, with
        // three levels.
        GameSettings::Load(levels, buffs);
    }

    // Declared first and so destroyed last, after the engine and the configs.
    engine_test::TempDir dir;
    engine::Engine engine;
    std::shared_ptr<Configs> configs{CreateGameConfigs()};
    G* root = nullptr;
};

}  // namespace game::meta_test
