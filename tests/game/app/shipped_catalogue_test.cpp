// The level catalogue the game ships, played through: the two tutorial levels, the common
// ones with a boss level after every few in their default order, then random sequences
// of those same levels only, bosses among them.

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <vector>

#include "app/level_settings.h"
#include "app/player_progress.h"
#include "engine/core/random.h"
#include "engine/resources/resources.h"
#include "support/meta_fixture.h"

namespace game::meta_test {
namespace {

// The tests load the real shipped configuration in place of test data and check which levels it
// holds and in what order a player meets them. SetUp points the resources at the shipped folder,
// loads the configs and fills the static GameSettings, which the tests then read directly or
// through PlayerProgress.
class ShippedCatalogueTest : public MetaTest {
protected:
    void SetUp() override {
        // The root has to be set before LoadGameConfigs, which reads the shipped files through it.
        engine::Resources::SetRoot(std::filesystem::path(TRIFORM_TEST_ASSETS) / "Resources");
        std::shared_ptr<Configs> shipped = LoadGameConfigs();
        root->SetConfigs(shipped);
        GameSettings::Load(*shipped->Get<ConfGameLevels>("@game_levels"), *shipped->Get<ConfGameBuffs>("@game_buffs"));
    }
};

TEST_F(ShippedCatalogueTest, TwoTutorialLevelsSixteenCommonOnesAndFourBosses) {
    const LevelSettings& levels = *GameSettings::Levels();
    EXPECT_EQ(levels.GetIDsBy([](const LevelData& l) { return l.Type() == EnumLevelType::TUTORIAL; }),
              (std::vector<uint32_t>{1, 2}));
    EXPECT_EQ(levels.GetIDsBy([](const LevelData& l) { return l.Type() == EnumLevelType::COMMON; }),
              (std::vector<uint32_t>{3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18}));
    EXPECT_EQ(levels.GetIDsBy([](const LevelData& l) { return l.Type() == EnumLevelType::BOSS; }),
              (std::vector<uint32_t>{19, 20, 21, 22}));
    // 2 + 16 + 4 = 22, so no level has a type outside the three lists above.
    EXPECT_EQ(levels.GetAll().size(), 22u);
}

TEST_F(ShippedCatalogueTest, APlayerMeetsOnlyTheShippedLevels) {
    for (uint32_t seed = 1; seed <= 5; ++seed) {
        SCOPED_TRACE(seed);
        // Fixed seeds make the random part repeatable, so a failure can be reproduced from the
        // seed in the trace.
        engine::Random::InitState(seed);
        PlayerProgress progress;
        progress.Load(DataGame{});
        std::vector<uint32_t> played;
        for (int win = 0; win < 120; ++win) {
            played.push_back(progress.LevelId());
            progress.IncLevel();
        }
        // Bosses 19 to 22 follow groups of 3, 3, 4 and 4 common levels, and 17 and 18 are left
        // over at the end. This part must be the same for every seed.
        EXPECT_EQ(std::vector<uint32_t>(played.begin(), played.begin() + 22),
                  (std::vector<uint32_t>{1, 2, 3, 4, 5, 19, 6, 7, 8, 20, 9, 10, 11, 12, 21, 13, 14, 15, 16, 22, 17,
                                         18}));
        // The other 98 wins are random, so only the set is compared: each of the 20 common and
        // boss levels must turn up, and tutorials 1 and 2 must not return.
        const std::set<uint32_t> later(played.begin() + 22, played.end());
        EXPECT_EQ(later, (std::set<uint32_t>{3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22}));
    }
}

}  // namespace
}  // namespace game::meta_test
