// Buff levels: the settings built from the config, the player's levels, upgrades up to
// the last level, and the save round trip.

#include "market/buffs.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "market/buff_settings.h"
#include "support/captured_log.h"
#include "support/meta_fixture.h"

namespace game::meta_test {
namespace {

using enum EnumBuffType;

// Checks buff settings built from a config against the levels the player has saved. The fixture
// loads BUFF1 with three levels, BUFF2 with one and BUFF3 with none; the tests then raise levels
// through Save::Buffs() and read the effect through the Buff objects held by GameSettings. Saved
// entries are also loaded and written back directly, to show how repeated types are treated.
DataBuff BuffOf(EnumBuffType type, uint32_t level) {
    DataBuff buff;
    buff.type = type;
    buff.level = level;
    return buff;
}

class BuffsTest : public MetaTest {
protected:
    void SetUp() override { LoadSettings(TutorialCatalogue(), BuffsOf({{BUFF1, 3}, {BUFF2, 1}, {BUFF3, 0}})); }

    const Buff& BuffOfType(EnumBuffType type) {
        const Buff* buff = nullptr;
        // An EXPECT, since gtest's ASSERT macros need a function returning void. Callers pass one
        // of the types loaded in SetUp.
        EXPECT_TRUE(GameSettings::Buffs()->TryGet(type, buff));
        return *buff;
    }
};

TEST_F(BuffsTest, ABuffNeverBoughtIsAtLevelZeroAndItsNextPriceIsTheFirst) {
    const Buff& turbo = BuffOfType(BUFF1);
    EXPECT_EQ(turbo.Title(), "buff 0");
    EXPECT_EQ(turbo.Icon(), nullptr);
    EXPECT_EQ(turbo.MaxLevel(), 3);
    EXPECT_EQ(turbo.GetCurrentLevel(), 0u);
    EXPECT_TRUE(turbo.CanUpgrade());
    EXPECT_EQ(turbo.GetLevelInfo(turbo.GetCurrentLevel() + 1).price, 100u);
    // Level n reads entry n - 1, so level 1 costs 100; a level below the first is held at entry 0.
    EXPECT_EQ(turbo.GetLevelInfo(-1).price, 100u) << "the current level reads entry 0 too";
}

TEST_F(BuffsTest, UpgradesClimbOneLevelAtATimeToTheLast) {
    const Buff& turbo = BuffOfType(BUFF1);
    struct Step {
        uint32_t level;
        uint32_t nextPrice;
        bool canUpgrade;
    };
    // After one upgrade the level is 1 and level 2 costs 200. At level 3 the request for level 4
    // is held at the last entry, 300, and a fourth upgrade changes nothing.
    for (const Step step : {Step{1, 200, true}, Step{2, 300, true}, Step{3, 300, false}, Step{3, 300, false}}) {
        Save::Buffs().UpgradeLevel(BUFF1);
        EXPECT_EQ(turbo.GetCurrentLevel(), step.level);
        EXPECT_EQ(turbo.GetLevelInfo(turbo.GetCurrentLevel() + 1).price, step.nextPrice);
        EXPECT_EQ(turbo.CanUpgrade(), step.canUpgrade);
    }
    // Repeated upgrades raise the same entry instead of adding more, and a type with no entry
    // reads as level 0.
    EXPECT_EQ(Save::Buffs().Entries().size(), 1u);
    EXPECT_EQ(Save::Buffs().GetLevel(BUFF2), 0u);
}

TEST_F(BuffsTest, TwoSavedEntriesOfOneTypeAreBothRaisedAndTheFirstIsRead) {
    DataGame record;
    // The BUFF1 entries go from 1 and 2 to 2 and 3; GetLevel answers 2, from the first one.
    record.buffs.buffs = std::vector<DataBuff>{BuffOf(BUFF1, 1), BuffOf(BUFF2, 1), BuffOf(BUFF1, 2)};
    Save::Buffs().Load(record);
    Save::Buffs().UpgradeLevel(BUFF1);
    EXPECT_EQ(Save::Buffs().GetLevel(BUFF1), 2u);

    DataGame saved;
    Save::Buffs().Save(saved);
    ASSERT_EQ(saved.buffs.buffs->size(), 3u);
    EXPECT_EQ((*saved.buffs.buffs)[0].level, 2u);
    EXPECT_EQ((*saved.buffs.buffs)[1].level, 1u);
    EXPECT_EQ((*saved.buffs.buffs)[2].level, 3u);
}

TEST_F(BuffsTest, ABuffWithoutLevelsHasNoLevelInfo) {
    const Buff& empty = BuffOfType(BUFF3);
    EXPECT_FALSE(empty.CanUpgrade());
    // With an empty list there is no first or last entry to fall back on, so the lookup throws.
    EXPECT_THROW(empty.GetLevelInfo(1), std::out_of_range);
}

TEST_F(BuffsTest, TheSettingsCountTheirBuffsAndRefuseADuplicateType) {
    // Has to exist before the settings are built, because the line it captures is logged by their
    // constructor.
    config_test::CapturedLog log;
    const BuffSettings two(BuffsOf({{BUFF1, 1}, {BUFF3, 2}}));
    EXPECT_EQ(log.debugs, (std::vector<std::string>{"BuffSettings.Constructor: uploaded successfully 2"}));
    try {
        // The two BUFF1 entries differ in their number of levels; the type alone makes them
        // duplicates.
        BuffSettings settings(BuffsOf({{BUFF1, 1}, {BUFF2, 1}, {BUFF1, 2}}));
        FAIL() << "built";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "The config contains a duplicate buff.");
    }
}

}  // namespace
}  // namespace game::meta_test
