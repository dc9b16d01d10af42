// Racing levels through a game program: the result line is read from what the game
// prints, many races run at once and come back in the order they were asked for, and a
// game that gives no result says so instead of counting as a loss.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <set>
#include <string>
#include <vector>

#include "levels/race.h"
#include "levels/race_pool.h"
#include "support/temp_dir.h"

namespace game::levels {
namespace {

TEST(RaceResultTest, TheLineOfTheRacedLevelGivesTheResult) {
    struct Case {
        const char* output;
        bool found;
        bool won;
        double seconds;
    };
    const Case cases[] = {
        {"level 3 WIN 15.2s\n", true, true, 15.2},
        {"level 3 WIN 21.4s 17 coins\n", true, true, 21.4},
        {"[info] Triform\nlevel 3 FAIL 19.3s\n[info] Ran 2000 frames.\n", true, false, 19.3},
        // Another level's line, or a line with more around it, is no result for level 3.
        {"level 4 WIN 1.0s\nlevel 13 WIN 1.0s\nthe level 3 WIN 1.0s\n", false, false, 0},
        {"", false, false, 0},
    };
    for (const Case& c : cases) {
        const std::optional<RaceOutcome> result = FindResult(c.output, 3);
        ASSERT_EQ(result.has_value(), c.found) << c.output;
        if (!result) continue;
        EXPECT_EQ(result->won, c.won) << c.output;
        EXPECT_DOUBLE_EQ(result->seconds, c.seconds) << c.output;
    }
}

// A stand-in for the game: it wins the level it is started at in as many seconds as the
// seed, except on seed 2, where it fails to start.
std::filesystem::path WriteFakeGame(const std::filesystem::path& folder) {
    const std::filesystem::path program = folder / "fake-game";
    engine_test::WriteText(program,
                           "#!/bin/sh\n"
                           "while [ $# -gt 0 ]; do\n"
                           "  [ \"$1\" = --start-level ] && level=$2\n"
                           "  [ \"$1\" = --seed ] && seed=$2\n"
                           "  shift\n"
                           "done\n"
                           "if [ \"$seed\" = 2 ]; then echo 'no display' >&2; exit 3; fi\n"
                           "echo \"level $level WIN $seed.0s\"\n");
    ::chmod(program.c_str(), 0755);
    return program;
}

TEST(RacePoolTest, RacesComeBackInTheOrderAskedAndAGameWithoutAResultSaysWhy) {
    const engine_test::TempDir folder;
    const RaceGame game{WriteFakeGame(folder.Path()), folder.Path()};
    std::vector<RaceRequest> requests;
    for (uint32_t level : {1u, 5u, 9u}) {
        for (uint32_t seed : {1u, 2u, 3u}) requests.push_back({level, BotProfile::Novice, seed});
    }
    std::set<size_t> counted;
    const std::vector<RaceOutcome> outcomes =
        RunRaces(game, requests, 4, [&counted](size_t done, const RaceRequest&, const RaceOutcome&) {
            counted.insert(done);
        });

    ASSERT_EQ(outcomes.size(), requests.size());
    EXPECT_EQ(counted.size(), requests.size()) << "each finished race is counted once";
    for (size_t i = 0; i < requests.size(); ++i) {
        const RaceRequest& request = requests[i];
        if (request.seed == 2) {
            EXPECT_FALSE(outcomes[i].won);
            EXPECT_NE(outcomes[i].problem.find("level " + std::to_string(request.level) + " novice seed 2"),
                      std::string::npos)
                << outcomes[i].problem;
            EXPECT_NE(outcomes[i].problem.find("exit code 3"), std::string::npos) << outcomes[i].problem;
            EXPECT_NE(outcomes[i].problem.find("no display"), std::string::npos) << outcomes[i].problem;
        } else {
            EXPECT_EQ(outcomes[i].problem, "") << Describe(request);
            EXPECT_TRUE(outcomes[i].won) << Describe(request);
            EXPECT_DOUBLE_EQ(outcomes[i].seconds, request.seed) << Describe(request);
        }
    }
}

}  // namespace
}  // namespace game::levels
