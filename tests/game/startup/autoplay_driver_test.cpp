// The expert bot's driving on the shipped race tracks: with only the drag a player has,
// it gets the real vehicle through every track to its finish ahead of the real opponent.

#include <gtest/gtest.h>

#include <algorithm>

#include "game/startup/bot_race.h"
#include "startup/autoplay_driver.h"
#include "vehicle/health_component.h"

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

// Level 15 hangs a storm over each of its two mounds, high enough that a drill inside
// passes beneath its strikes (and one over the open road, which no one can dodge): the
// bot's plane digs into both mounds and loses nothing under those two.
TEST(AutoplayDriverStormTest, DigsUnderTheStormsOverTheMoundsUnhurt) {
    BotRace race(15);
    AutoplayDriver driver;
    const auto& health = *race.vehicle().gameObject()->GetComponent<HealthComponent>();
    const float undercover[][2] = {{45, 60}, {177, 194}};  // the mounds, from the track's segments
    float lostUnderStorms = 0;
    bool dug = false;
    while (true) {
        const float before = health.Health();
        const float x = race.PlayerX();
        if (!race.Step(driver)) break;
        for (const auto& mound : undercover) {
            if (x >= mound[0] && x <= mound[1]) lostUnderStorms += before - health.Health();
        }
        dug = dug || race.vehicle().IsInGround();
    }
    EXPECT_TRUE(race.PlayerWon());
    EXPECT_TRUE(dug);
    EXPECT_EQ(lostUnderStorms, 0) << "struck while passing a storm over a mound";
}

INSTANTIATE_TEST_SUITE_P(RaceLevels, AutoplayDriverTest, ::testing::Range(1, 19));

}  // namespace
}  // namespace game::bot_test
