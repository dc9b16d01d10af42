/*
 * Checks that an unreadable save is moved aside under a name built from its path and a UTC time,
 * with a suffix when that name is taken.
 */
#include "save/unreadable_save.h"

#include <gtest/gtest.h>

#include "support/temp_dir.h"

namespace game {
namespace {

// 20810 days of 86400 seconds plus 23405 seconds, which is 06:30:05.
constexpr std::time_t k20261223T063005Z = 1798007405;

TEST(UnreadableSaveTest, KeptNameCarriesTheUtcTimeAndNeverReplacesAnEarlierOne) {
    engine_test::TempDir dir;
    const std::filesystem::path file = dir.Path() / "game.dat";
    const std::filesystem::path first = dir.Path() / "game.dat.unreadable-20261223T063005Z";

    EXPECT_EQ(UnreadableSaveName(file, k20261223T063005Z), first);

    engine_test::WriteText(file, "first");
    EXPECT_EQ(KeepUnreadableSave(file, k20261223T063005Z), first);
    // The first call moved the file away, so this creates it anew; the equal time then forces the
    // -2 suffix.
    engine_test::WriteText(file, "second");
    const std::filesystem::path second = KeepUnreadableSave(file, k20261223T063005Z);

    EXPECT_EQ(second, dir.Path() / "game.dat.unreadable-20261223T063005Z-2");
    EXPECT_EQ(engine_test::ReadText(first), "first");
    EXPECT_EQ(engine_test::ReadText(second), "second");
    EXPECT_FALSE(std::filesystem::exists(file));
}

TEST(UnreadableSaveTest, MovingAMissingFileThrows) {
    engine_test::TempDir dir;
    // Nothing was written at this path, so the move has no source.
    EXPECT_THROW(KeepUnreadableSave(dir.Path() / "missing" / "game.dat", k20261223T063005Z),
                 std::filesystem::filesystem_error);
}

}  // namespace
}  // namespace game
