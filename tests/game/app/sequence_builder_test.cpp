// Sequences of level ids: the tutorial followed by the default sequence, and random
// sequences that follow a pattern of level types, repeatable for a seed.

#include "app/sequence_builder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <stdexcept>

#include "app/level_settings.h"
#include "engine/core/random.h"
#include "support/meta_fixture.h"

namespace game::meta_test {
namespace {

using enum EnumLevelType;

// These tests check how catalogues and type patterns become lists of level ids. The fixed
// sequences come straight from the loaded catalogue, while pattern sequences are drawn with the
// engine's shared random generator. A test therefore loads its catalogue first, and seeds the
// generator before a draw whose outcome has to be repeatable.
class SequenceBuilderTest : public MetaTest {};

TEST_F(SequenceBuilderTest, TheDefaultSequenceComesAfterTheTutorialLevels) {
    LoadSettings();
    EXPECT_EQ(SequenceBuilder::BuildDefault(), (std::vector<uint32_t>{5, 3, 4}));
    // Comparing addresses shows that BuildDefault hands out the catalogue's own list and makes no
    // copy.
    EXPECT_EQ(&SequenceBuilder::BuildDefault(), &GameSettings::Levels()->DefaultSequence());
    EXPECT_EQ(SequenceBuilder::BuildDefaultWithTutorial(), (std::vector<uint32_t>{1, 2, 5, 3, 4}));
}

TEST_F(SequenceBuilderTest, APatternDrawsEachTypeWithoutRepeatsUntilItsLevelsRunOut) {
    struct Case {
        const char* name;
        std::vector<ConfLevelData> levels;
        std::vector<EnumLevelType> pattern;
        std::map<uint32_t, int> allowed;  // id -> the most times it may appear
        // True when the type has at least two levels, so the second draw cannot repeat the first.
        // With a single level both draws must return it.
        bool firstTwoDiffer;
    };
    const std::vector<Case> cases = {
        {"three commons", {LevelOf(1, COMMON), LevelOf(2, COMMON), LevelOf(3, COMMON), LevelOf(9, BOSS)},
         {COMMON, COMMON, BOSS}, {{1, 1}, {2, 1}, {3, 1}, {9, 1}}, true},
        {"one common", {LevelOf(1, COMMON), LevelOf(9, BOSS)}, {COMMON, COMMON, BOSS}, {{1, 2}, {9, 1}}, false},
        // The third draw finds the pool used up and picks from both again.
        {"two commons asked three times", {LevelOf(1, COMMON), LevelOf(2, COMMON)}, {COMMON, COMMON, COMMON},
         {{1, 2}, {2, 2}}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Drops the catalogue of the case before, so that each case draws only from its own
        // levels.
        GameSettings::Reset();
        LoadSettings(CatalogueOf(c.levels, {}, {PatternOf(c.pattern)}));
        for (uint32_t seed = 1; seed <= 40; ++seed) {
            engine::Random::InitState(seed);
            const std::vector<uint32_t> sequence = SequenceBuilder::BuildByPattern(c.pattern);
            ASSERT_EQ(sequence.size(), c.pattern.size());
            for (std::size_t i = 0; i < sequence.size(); ++i) {
                const auto& all = GameSettings::Levels()->GetAll();
                // The sequence holds only ids, so the level is looked up to compare its type with
                // the one the pattern asks for at this position.
                const auto level = std::ranges::find(all, sequence[i], &LevelData::ID);
                ASSERT_NE(level, all.end());
                EXPECT_EQ(level->Type(), c.pattern[i]) << "position " << i;
                // at() throws for an id missing from the map, so a level that should not appear
                // fails the test too. With two commons and three draws, the third repeats one of
                // them, hence at most 2 each.
                EXPECT_LE(std::ranges::count(sequence, sequence[i]), c.allowed.at(sequence[i])) << "seed " << seed;
            }
            EXPECT_EQ(sequence[0] != sequence[1], c.firstTwoDiffer) << "seed " << seed;
        }
    }
}

TEST_F(SequenceBuilderTest, TheSameSeedBuildsTheSameSequence) {
    LoadSettings(CatalogueOf({LevelOf(1, COMMON), LevelOf(2, COMMON), LevelOf(3, COMMON), LevelOf(4, COMMON),
                              LevelOf(5, COMMON)},
                             {}, {}));
    // Five draws from five levels use each exactly once, so a result is one of 120 possible
    // orders.
    const std::vector<EnumLevelType> pattern(5, COMMON);
    engine::Random::InitState(7);
    const auto first = SequenceBuilder::BuildByPattern(pattern);
    // The first build moved the generator on, so it must be set back to get the same draws.
    engine::Random::InitState(7);
    EXPECT_EQ(SequenceBuilder::BuildByPattern(pattern), first);

    std::set<std::vector<uint32_t>> orders;
    for (uint32_t seed = 1; seed <= 30; ++seed) {
        engine::Random::InitState(seed);
        orders.insert(SequenceBuilder::BuildByPattern(pattern));
    }
    // A builder that ignored the generator would give one order for all 30 seeds.
    EXPECT_GT(orders.size(), 10u) << "the draws follow the seed";
}

TEST_F(SequenceBuilderTest, ATypeWithoutLevelsOrNoTypeAtAllIsOutOfRange) {
    LoadSettings(CatalogueOf({LevelOf(1, COMMON)}, {}, {}));
    // The COMMON entry can be filled, but BOSS has no levels, so the whole build throws and
    // returns no partial sequence.
    EXPECT_THROW(SequenceBuilder::BuildByPattern({COMMON, BOSS}), std::out_of_range);
    EXPECT_THROW(SequenceBuilder::BuildByPattern({static_cast<EnumLevelType>(9)}), std::out_of_range);
    // An empty pattern is not an error: nothing is drawn and the result is empty.
    EXPECT_TRUE(SequenceBuilder::BuildByPattern({}).empty());
}

TEST_F(SequenceBuilderTest, NothingIsBuiltBeforeTheCatalogueIsLoaded) {
    EXPECT_THROW(SequenceBuilder::BuildDefaultWithTutorial(), engine::NullReferenceException);
}

}  // namespace
}  // namespace game::meta_test
