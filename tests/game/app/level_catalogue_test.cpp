// The level catalogue built from the levels config: its counts, its refusal of a default
// sequence with a tutorial level, selections, random patterns and level templates.

#include "app/level_settings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/resources/resources.h"
#include "support/captured_log.h"
#include "support/meta_fixture.h"
#include "support/temp_dir.h"
#include "util/null_resources_load_exception.h"

namespace game::meta_test {
namespace {

using enum EnumLevelType;

// Builds level catalogues from configs made in memory and checks what they count, select, draw at
// random and refuse. A catalogue takes its levels, default sequence and patterns at construction,
// where a bad sequence is thrown out at once; a missing condition or an empty pattern list fails
// only when it is used. Level templates are separate: a static call finds them by id under the
// current resources root.
TEST(LevelCatalogue, CountsTutorialLevelsAndKeepsConfigOrder) {
    config_test::CapturedLog log;
    const LevelSettings levels(TutorialCatalogue());
    EXPECT_EQ(log.debugs, (std::vector<std::string>{"LevelSettings.Constructor: Uploaded successful 6"}));
    EXPECT_EQ(levels.TutorialLenght(), 2);
    EXPECT_TRUE(levels.HasTutorial());
    // The default sequence keeps its own order, 5, 3, 4, while a selection follows the order of
    // the levels in the config: 3, 4, 5, 6.
    EXPECT_EQ(levels.DefaultSequence(), (std::vector<uint32_t>{5, 3, 4}));
    EXPECT_EQ(levels.GetIDsBy([](const LevelData& l) { return l.Type() != TUTORIAL; }),
              (std::vector<uint32_t>{3, 4, 5, 6}));
    ASSERT_EQ(levels.GetAll().size(), 6u);
    EXPECT_EQ(levels.GetAll()[5].Type(), BOSS);

    const LevelSettings without(CatalogueOf({LevelOf(7, COMMON)}, {7}, {}));
    EXPECT_EQ(without.TutorialLenght(), 0);
    EXPECT_FALSE(without.HasTutorial());
}

TEST(LevelCatalogue, RefusesADefaultSequenceWithATutorialLevel) {
    try {
        // The tutorial level stands second in the sequence, so looking at the first entry alone
        // would not find it.
        LevelSettings levels(CatalogueOf({LevelOf(1, TUTORIAL), LevelOf(2, COMMON)}, {2, 1}, {}));
        FAIL() << "built";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "Default sequence has tutorial level.");
    }
}

TEST(LevelCatalogue, AnEmptyConditionIsRefusedByName) {
    const LevelSettings levels(TutorialCatalogue());
    try {
        levels.GetBy(nullptr);
        FAIL() << "selected";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "conditional");
    }
}

TEST(LevelCatalogue, RandomPatternsAreDrawnFromEveryPatternAndNeedOne) {
    const LevelSettings levels(CatalogueOf({LevelOf(1, COMMON), LevelOf(2, BOSS)}, {1},
                                           {PatternOf({COMMON}), PatternOf({BOSS}), PatternOf({COMMON, BOSS})}));
    // A fixed seed makes the 200 draws the same on each run, so the test cannot fail by chance.
    engine::Random::InitState(11);
    std::set<std::size_t> lengths_seen;
    std::set<EnumLevelType> firsts_seen;
    for (int i = 0; i < 200; ++i) {
        const auto& pattern = levels.GetRandomPattern();
        lengths_seen.insert(pattern.size());
        firsts_seen.insert(pattern.front());
    }
    // Length 2 can come only from the third pattern, and a pattern starting with BOSS only from
    // the second.
    EXPECT_EQ(lengths_seen, (std::set<std::size_t>{1, 2}));
    EXPECT_EQ(firsts_seen, (std::set<EnumLevelType>{COMMON, BOSS}));

    const LevelSettings none(CatalogueOf({LevelOf(1, COMMON)}, {1}, {}));
    // A catalogue without patterns is built normally; it is the draw that throws.
    EXPECT_THROW(none.GetRandomPattern(), std::out_of_range);
}

TEST(LevelCatalogue, LevelTemplatesAreFoundByTheirId) {
    engine_test::TempDir resources;
    std::filesystem::create_directories(resources.Path() / "Levels");
    // The id becomes part of the path: 12 is looked up as Levels/Level12 below the root, with the
    // extension added by the lookup.
    engine_test::WriteText(resources.Path() / "Levels" / "Level12.prefab.json", R"({"name": "Track twelve"})");
    engine::Resources::SetRoot(resources.Path());

    const engine::GameObject* level = LevelSettings::GetPrefabByID(12);
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->name(), "Track twelve");
    try {
        // Level1 is the beginning of the existing Level12, so a partial match of the name must not
        // count. The error gives the path without its extension.
        LevelSettings::GetPrefabByID(1);
        FAIL() << "found";
    } catch (const NullResourcesLoadException& error) {
        EXPECT_STREQ(error.what(), "File Levels/Level1 not found.");
    }
}

}  // namespace
}  // namespace game::meta_test
