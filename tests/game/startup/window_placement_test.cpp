/*
 * Checks that a window's position, size and fullscreen flag survive being stored and loaded again,
 * and that a damaged text yields no placement at all instead of a partly filled one.
 */
#include "startup/window_placement.h"

#include <gtest/gtest.h>

#include "engine/platform/prefs.h"
#include "support/temp_dir.h"

namespace {

using game::ParseWindowPlacement;

TEST(WindowPlacement, SurvivesTheStoreBetweenRuns) {
    engine_test::TempDir data;
    engine::PlayerPrefs::Open(data.Path());
    game::SaveWindowPlacement({-30, 40, 600, 1000, true});
    // Closing and reopening the store makes the values come from what was saved in the folder.
    engine::PlayerPrefs::Close();

    engine::PlayerPrefs::Open(data.Path());
    const auto place = game::LoadWindowPlacement();
    engine::PlayerPrefs::Close();
    ASSERT_TRUE(place.has_value());
    EXPECT_EQ(place->x, -30);
    EXPECT_EQ(place->y, 40);
    EXPECT_EQ(place->width, 600);
    EXPECT_EQ(place->height, 1000);
    EXPECT_TRUE(place->fullscreen);
}

TEST(WindowPlacement, ADamagedEntryReadsAsNone) {
    for (const char* text : {"", "10 20 540", "10 20 0 960 0", "10 20 540 -1 0", "10 20 540 960 2",
                             "10 20 540 960 0 extra", "a b c d e"}) {
        EXPECT_FALSE(ParseWindowPlacement(text).has_value()) << '"' << text << '"';
    }
    // The same shape with sound values parses, so the refusals above come from the damage.
    EXPECT_TRUE(ParseWindowPlacement("10 20 540 960 0").has_value());
}

}  // namespace
