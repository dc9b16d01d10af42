// The configuration the game ships, loaded from its resource as the game loads it: every
// entry resolves, every string id the game asks for is there with its class, and every id
// one config takes from another names a config of the right class.

#include "config/game_configs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>

#include "engine/resources/resources.h"
#include "generated/configs.h"
#include "generated/enum_helper.h"
#include "loot/loot_coin.h"
#include "startup/game_components.h"

namespace {

using game::Configs;
using game::EnumLevelType;
using game::EnumShopType;

// The bundle is loaded once for the suite and shared, so configs resolved by one test stay
// resolved for the next. Tests must not count on a fresh table or on the order they run in.
class GameBundle : public testing::Test {
protected:
    static void SetUpTestSuite() {
        // The root has to be set before LoadGameConfigs, which reads the bundle from the
        // resources.
        engine::Resources::SetRoot(std::filesystem::path(TRIFORM_TEST_ASSETS) / "Resources");
        configs_ = game::LoadGameConfigs();
    }
    static void TearDownTestSuite() { configs_.reset(); }

    // The inventory item an item amount grants.
    static void ExpectInventoryItem(const game::ConfItemAmount& amount, const std::string& where) {
        // The trace adds the caller's config name to each failure below, which otherwise would
        // show only this shared helper.
        SCOPED_TRACE(where);
        EXPECT_GT(amount.amount, 0u);
        // Derived classes are accepted, because the item granted may be a more specific kind such
        // as a skin.
        EXPECT_TRUE(configs_->EntryExists<game::ConfInventoryItem>(amount.protoId, false))
            << "item " << amount.protoId;
    }

    // A shop item: a skin offer grants a skin.
    static void ExpectShopItem(const game::ConfBaseShopItem& item, const std::string& where) {
        ExpectInventoryItem(item.itemAmount, where);
        // Casting the address gives null for other kinds of item, where casting the reference
        // would throw.
        if (dynamic_cast<const game::ConfSkinShopItem*>(&item)) {
            EXPECT_TRUE(configs_->EntryExists<game::ConfSkin>(item.itemAmount.protoId, true))
                << where << ": item " << item.itemAmount.protoId << " is no skin";
        }
    }

    static std::unique_ptr<Configs> configs_;
};

std::unique_ptr<Configs> GameBundle::configs_;

TEST_F(GameBundle, EveryEntryResolves) {
    ASSERT_GT(configs_->Count(), 0u);
    for (std::size_t i = 0; i < configs_->Count(); ++i) {
        EXPECT_NE(configs_->At(i), nullptr) << "entry " << i;
    }
    // At has just been called for each index, so both numbers must agree whatever earlier tests
    // resolved. Resolved() is signed and Count() is not, hence the cast.
    EXPECT_EQ(static_cast<std::size_t>(configs_->Resolved()), configs_->Count());
}

TEST_F(GameBundle, TheLevelSequencesReachOnlyLevelsTheCatalogueHas) {
    const auto levels = configs_->Get<game::ConfGameLevels>("@game_levels");
    ASSERT_GE(levels->levels->size(), 3u);
    // Ids and types are gathered in one pass over the catalogue. The sequence and pattern checks
    // below then compare against them or the catalogue itself.
    std::set<uint32_t> ids;
    std::set<EnumLevelType> types;
    for (const game::ConfLevelData& level : *levels->levels) {
        // insert reports false in second when the id is already in the set, which is how a
        // repeated level shows up.
        EXPECT_TRUE(ids.insert(level.levelID).second) << "level " << level.levelID << " twice";
        types.insert(level.levelType);
    }
    ASSERT_FALSE(levels->original->empty());
    for (const uint32_t id : *levels->original) {
        const auto level = std::find_if(levels->levels->begin(), levels->levels->end(),
                                        [id](const game::ConfLevelData& l) { return l.levelID == id; });
        // This must be a fatal check: the next line reads through the iterator, which is not
        // allowed at the end position.
        ASSERT_NE(level, levels->levels->end()) << "the default sequence names level " << id;
        EXPECT_NE(level->levelType, EnumLevelType::TUTORIAL) << "Default sequence has tutorial level.";
    }
    ASSERT_FALSE(levels->customPatterns->empty());
    // The original pattern goes through the same checks as the custom ones. The pointers lead into
    // the config and stay valid because levels holds it for the whole test.
    std::vector<const game::ConfLevelsPattern*> patterns = {&levels->originalPattern};
    for (const game::ConfLevelsPattern& pattern : *levels->customPatterns) patterns.push_back(&pattern);
    for (const game::ConfLevelsPattern* pattern : patterns) {
        EXPECT_FALSE(pattern->sequence->empty());
        for (const EnumLevelType type : *pattern->sequence) {
            // A pattern asks for a type and not for a particular level, so one level of that type
            // anywhere in the catalogue is enough.
            EXPECT_TRUE(types.contains(type)) << "a pattern asks for a level type " << static_cast<int>(type)
                                              << " that no level has";
        }
    }
}

TEST_F(GameBundle, ThreeBuffsOfFiveLevelsThatCostMoreEachLevel) {
    const auto buffs = configs_->Get<game::ConfGameBuffs>("@game_buffs");
    ASSERT_EQ(buffs->buffs->size(), 3u);
    std::set<game::EnumBuffType> types;
    for (const game::ConfBuff& buff : *buffs->buffs) {
        EXPECT_TRUE(types.insert(buff.buffType).second) << "The config contains a duplicate buff.";
        EXPECT_FALSE(buff.view.title.empty());
        const auto& levels = *buff.progression.levels;
        ASSERT_EQ(levels.size(), 5u);
        // Each level is compared with the one before it, so five levels give four comparisons.
        // Both price and value must rise strictly: two equal neighbours already fail.
        for (std::size_t i = 1; i < levels.size(); ++i) {
            EXPECT_GT(levels[i].price, levels[i - 1].price);
            EXPECT_GT(levels[i].value, levels[i - 1].value);
        }
    }
}

TEST_F(GameBundle, OpponentsHaveThirtyDifferentNicknames) {
    const auto opponents = configs_->Get<game::ConfOpponents>("@opponents");
    // The set drops repeated names. If it is as long as the list, no nickname occurs twice, and
    // the lower bound above then counts different names.
    const std::set<std::string> names(opponents->nicknames->begin(), opponents->nicknames->end());
    EXPECT_GE(names.size(), 30u);
    EXPECT_EQ(names.size(), opponents->nicknames->size());
    EXPECT_FALSE(names.contains(""));
}

TEST_F(GameBundle, TheConsumablesHaveTheirFixedIdsAndSkinsCanBeEquipped) {
    for (const auto type : {game::EnumConsumable::COIN, game::EnumConsumable::KEY}) {
        // The id comes from the consumable type, not from a string id. Get fails if no consumable
        // has that id, and the next check makes sure it is the one for this type.
        const auto consumable =
            configs_->Get<game::ConfConsumable>(game::EnumHelper::IdFromConsumableType(type));
        EXPECT_EQ(consumable->type, type);
        EXPECT_EQ(consumable->slotType, game::EnumSlotType::NONE);
    }
    int skins = 0;
    // Consumables have no slot, while a skin must name one to be worn and a path to be loaded
    // from.
    configs_->Foreach<game::ConfSkin>([&skins](const std::shared_ptr<game::ConfSkin>& skin) {
        ++skins;
        EXPECT_NE(skin->slotType, game::EnumSlotType::NONE) << skin->strid;
        EXPECT_FALSE(skin->path.empty()) << skin->strid;
    });
    // The walk passes without a single check when it finds nothing, so the count guards against an
    // empty result as well as against lost skins.
    EXPECT_GE(skins, 8);
}

TEST_F(GameBundle, TheMarketsShopsSellItemsThatExist) {
    const auto market = configs_->Get<game::ConfBaseMarket>("@market/market");
    ASSERT_FALSE(market->sections->empty());
    for (const game::ConfBaseMarketSection& section : *market->sections) {
        // Find answers null for a missing id or another class, so the check below can name the
        // section, where Get would throw.
        const auto shop = configs_->Find<game::ConfBaseShop>(section.shopProto);
        ASSERT_NE(shop, nullptr) << "section shop " << section.shopProto;
        // The market screen has previews for these two kinds only.
        EXPECT_TRUE(shop->shopType == EnumShopType::SKIN || shop->shopType == EnumShopType::CONSUMABLE);
        ASSERT_FALSE(shop->confItems->empty());
        for (const auto& item : *shop->confItems) {
            ExpectShopItem(*item, shop->strid);
            // The rule runs one way: a skin shop may hold nothing but skin offers, while a skin
            // offer in a consumable shop is not checked here.
            if (shop->shopType == EnumShopType::SKIN) {
                EXPECT_NE(dynamic_cast<const game::ConfSkinShopItem*>(item.get()), nullptr) << shop->strid;
            }
        }
    }
}

TEST_F(GameBundle, RewardsGrantItemsThatExist) {
    const auto level_rewards =
        configs_->Get<game::ConfLevelItemRewards>("@level_rewards/level_reward");
    ASSERT_FALSE(level_rewards->items->empty());
    // Together the three checks keep the range in order: 0 < minimum <= maximum <= 100. Equal
    // limits are allowed.
    EXPECT_GT(level_rewards->minProgressPerLevel, 0.0f);
    EXPECT_LE(level_rewards->minProgressPerLevel, level_rewards->maxProgressPerLevel);
    EXPECT_LE(level_rewards->maxProgressPerLevel, 100.0f);
    for (const game::ConfLevelRewardItem& reward : *level_rewards->items) {
        ExpectShopItem(*reward.item, level_rewards->strid);
        // The reward states its kind twice, in itemType and in the class of the item. A reward
        // marked SKIN must also carry a skin offer.
        if (reward.itemType == EnumShopType::SKIN) {
            EXPECT_NE(dynamic_cast<const game::ConfSkinShopItem*>(reward.item.get()), nullptr);
        }
    }

    const auto daily = configs_->Get<game::ConfDailyReward>("@time_rewards/daily_reward");
    ASSERT_EQ(daily->days->size(), 7u);
    for (const game::ConfDailyRewardDay& day : *daily->days) {
        // A day may have no unique items, in which case this loop checks nothing. The reserve item
        // is checked for each of the seven days regardless.
        for (const game::ConfRewardItem& unique : *day.items.uniqueItems) {
            ExpectInventoryItem(unique.item, daily->strid);
        }
        ExpectInventoryItem(day.items.reserveItem.item, daily->strid + " reserve");
    }

    const auto offline = configs_->Get<game::ConfOfflineReward>("@time_rewards/offline_reward");
    EXPECT_GT(offline->bonusPerHour, 0u);
    ExpectInventoryItem(offline->item.item, offline->strid);
}

TEST_F(GameBundle, LootSpawnsThrowLootItemsThatExist) {
    int spawns = 0;
    configs_->Foreach<game::ConfLootSpawn>([&spawns](const std::shared_ptr<game::ConfLootSpawn>& spawn) {
        ++spawns;
        EXPECT_GT(spawn->count, 0u) << spawn->strid;
        // Inside the callback a fatal check leaves only the callback. The walk goes on to the next
        // spawn, so one run can report several bad ones.
        ASSERT_FALSE(spawn->items->empty()) << spawn->strid;
        for (const uint32_t id : *spawn->items) {
            const auto item = configs_->Find<game::ConfLootItem>(id);
            ASSERT_NE(item, nullptr) << spawn->strid << ": loot item " << id;
            EXPECT_FALSE(item->prefab.empty());
        }
    });
    EXPECT_GT(spawns, 0);
}

// Every loot item names a coin template the game can make; a missing one would stop a
// burst halfway, with its coins already counted.
TEST_F(GameBundle, EveryLootItemNamesATemplateThatExists) {
    // The components are registered before the templates are loaded, since the check below looks
    // for a LootCoin on each of them.
    game::RegisterAllComponents();
    int items = 0;
    configs_->Foreach<game::ConfLootItem>([&items](const std::shared_ptr<game::ConfLootItem>& item) {
        ++items;
        const auto* coin = engine::Resources::Load<engine::GameObject>(item->prefab);
        // The check is fatal because the next line calls through the pointer. It ends this item
        // only, and the walk continues with the next.
        ASSERT_NE(coin, nullptr) << item->strid << ": no template " << item->prefab;
        EXPECT_NE(coin->GetComponent<game::LootCoin>(), nullptr) << item->prefab << " is no coin";
    });
    EXPECT_GE(items, 2);
}

}  // namespace
