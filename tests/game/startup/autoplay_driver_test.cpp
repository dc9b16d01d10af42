// The expert bot's driving on the shipped race tracks: with only the drag a player has,
// it gets the real vehicle through every track to its finish ahead of the real opponent.

#include <gtest/gtest.h>

#include <algorithm>

#include "game/startup/bot_race.h"
#include "startup/autoplay_driver.h"

namespace game::bot_test {
namespace {

class AutoplayDriverTest : public ::testing::TestWithParam<int> {};

TEST_P(AutoplayDriverTest, BeatsTheOpponentToTheFinish) {
    BotRace race(GetParam());
    AutoplayDriver driver;
    float lowest = 0;
    while (race.Step(driver)) lowest = std::min(lowest, race.PlayerY());
    EXPECT_TRUE(race.PlayerWon()) << race.path() << ": the opponent got there first";
    // Never down in a pit: the pits lie well below the road.
    EXPECT_GT(lowest, -1.0f) << race.path();
}

INSTANTIATE_TEST_SUITE_P(RaceLevels, AutoplayDriverTest, ::testing::Range(1, 19));

}  // namespace
}  // namespace game::bot_test
