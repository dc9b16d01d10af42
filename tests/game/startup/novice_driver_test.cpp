// The novice bot plays as a beginner: only from what the camera shows, 0.3 s after it
// made up its mind, by holding W (never the pointer), and misjudging distances by a
// factor the seed decides.

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "engine/core/random.h"
#include "engine/input/key_code.h"
#include "game/startup/bot_race.h"
#include "startup/novice_driver.h"
#include "vehicle/track_builder.h"

namespace game::bot_test {
namespace {

using engine::KeyCode;

constexpr int kReactionFrames = 18;  // 0.3 s of 60 frames a second

// The frames of a race on which W went down.
std::vector<int> WPresses(BotRace& race, NoviceDriver& driver) {
    std::vector<int> presses;
    while (race.Step(driver)) {
        if (race.input().GetKeyDown(KeyCode::W)) presses.push_back(race.frames());
    }
    return presses;
}

TEST(NoviceDriverTest, ItActsOnWhatTheScreenShowedItReactionTimeAgo) {
    BotRace race(1);
    NoviceDriver driver(1);
    const float pitStart = race.level().GetComponentInChildren<TrackBuilder>()->Layout().gaps.front().x0;
    race.LookAway(true);
    // Close to the pit, the camera shows the track for one frame only.
    while (race.PlayerX() < pitStart - 4 && race.Step(driver)) ASSERT_FALSE(race.input().anyKey());
    race.LookAway(false);
    race.Step(driver);
    const int glimpse = race.frames();
    race.LookAway(true);

    std::vector<int> heldOn;
    for (int frame = 0; frame < 3 * kReactionFrames && race.Step(driver); ++frame) {
        if (race.input().GetKey(KeyCode::W)) heldOn.push_back(race.frames());
    }
    // What it saw then (the pit ahead) and just after (nothing), each acted on 0.3 s later.
    EXPECT_EQ(heldOn, (std::vector<int>{glimpse + kReactionFrames})) << "glimpse at frame " << glimpse;
}

TEST(NoviceDriverTest, ItSteersWithTheKeyboardAloneAndTheSeedDecidesHowWellItJudges) {
    std::set<std::vector<int>> races;
    for (uint32_t seed = 1; seed <= 4; ++seed) {
        std::vector<int> presses[2];
        for (std::vector<int>& run : presses) {
            engine::Random::InitState(seed);
            BotRace race(1);
            NoviceDriver driver(seed);
            const engine::Random::State shared = engine::Random::GetState();
            run = WPresses(race, driver);
            EXPECT_EQ(engine::Random::GetState(), shared)
                << "seed " << seed << ": it drew from the game's shared generator";
            EXPECT_FALSE(race.input().GetMouseButton(0));
            EXPECT_EQ(race.input().touchCount(), 0);
        }
        EXPECT_FALSE(presses[0].empty()) << "seed " << seed << ": it never took off";
        EXPECT_EQ(presses[0], presses[1]) << "seed " << seed << " gives one race";
        races.insert(presses[0]);
    }
    EXPECT_GT(races.size(), 1u) << "every seed misjudged the same way";
}

}  // namespace
}  // namespace game::bot_test
