// The level validator: every level of the catalogue the game ships, raced by the real
// game headless, one test per level. On each of kSeeds seeds the expert bot (the game's
// own --autoplay) must win it, and a player who presses Play but never steers must lose
// it: a level the best driver cannot win, or one that wins itself, is broken.

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "levels/catalogue.h"
#include "levels/race.h"

namespace game {

// How a test's level reads in CTest's list and in failures.
void PrintTo(const LevelData& level, std::ostream* out) {
    *out << "level " << level.ID() << " (" << levels::LevelTypeName(level.Type()) << ")";
}

namespace levels {
namespace {

constexpr uint32_t kSeeds = 5;

const RaceGame kGame{TRIFORM_BIN, TRIFORM_TEST_ASSETS};

class LevelValidatorTest : public ::testing::TestWithParam<LevelData> {};

TEST_P(LevelValidatorTest, TheExpertWinsOnEverySeedAndAPlayerWhoNeverSteersLoses) {
    const uint32_t level = GetParam().ID();
    for (uint32_t seed = 1; seed <= kSeeds; ++seed) {
        const RaceOutcome expert = RunRace(kGame, {level, BotProfile::Expert, seed});
        ASSERT_EQ(expert.problem, "");
        EXPECT_TRUE(expert.won) << "seed " << seed << ": the expert lost after " << expert.seconds << " s";
        const RaceOutcome idle = RunRace(kGame, {level, BotProfile::Idle, seed});
        ASSERT_EQ(idle.problem, "");
        EXPECT_FALSE(idle.won) << "seed " << seed << ": won without steering in " << idle.seconds << " s";
    }
}

INSTANTIATE_TEST_SUITE_P(Catalogue, LevelValidatorTest, ::testing::ValuesIn(ReadCatalogue(TRIFORM_TEST_ASSETS)),
                         [](const auto& test) { return "Level" + std::to_string(test.param.ID()); });

}  // namespace
}  // namespace levels
}  // namespace game
