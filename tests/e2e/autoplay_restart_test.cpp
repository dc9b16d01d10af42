// Two starts of the real game on one fresh data folder: the bot plays three levels
// headless and the game quits; the game starts again and the bot plays one more. What the
// second start sees must be what the first left: the levels won, the level it resumes at,
// and in the analytics journal one START then one COMPLETE or FAIL per level played,
// with the same location name.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "run_command.h"

namespace {

using e2etest::ProcessResult;
using e2etest::RunCommand;

struct PlayedLevel {
    int id = 0;
    bool won = false;
};

std::vector<PlayedLevel> ParseLevelLines(const std::string& out) {
    static const std::regex line_pattern(R"(^level (\d+) (WIN|FAIL) (\d+\.\d)s \d+ coins$)");
    std::vector<PlayedLevel> levels;
    std::istringstream lines(out);
    std::string line;
    while (std::getline(lines, line)) {
        std::smatch match;
        if (std::regex_match(line, match, line_pattern)) levels.push_back({std::stoi(match[1]), match[2] == "WIN"});
    }
    return levels;
}

std::string LocationName(int id) {
    char name[64];
    std::snprintf(name, sizeof name, "world_01 - location_%03d", id);
    return name;
}

class AutoplayRestartTest : public ::testing::Test {
protected:
    AutoplayRestartTest() {
        std::filesystem::remove_all(data_);
        std::filesystem::create_directories(data_);
    }
    ~AutoplayRestartTest() override { std::filesystem::remove_all(data_); }

    ProcessResult Play(int levels) const {
        return RunCommand("'" TRIFORM_BIN "' --headless --autoplay --levels " + std::to_string(levels) +
                          " --seed 7 --log-level warning --data-dir '" + data_.string() + "'");
    }

    nlohmann::json SavedProgress() const {
        const ProcessResult dump = RunCommand("'" TRIFORM_SAVE_BIN "' dump '" + (data_ / "game.dat").string() +
                                    "' --device-secret --data-dir '" + data_.string() + "'");
        EXPECT_EQ(dump.exitCode, 0) << dump.out;
        return nlohmann::json::parse(dump.out).at("local").at("progress");
    }

    std::vector<nlohmann::json> AnalyticsLines(const std::string& kind) const {
        std::vector<nlohmann::json> events;
        std::ifstream journal(data_ / "analytics.jsonl");
        std::string line;
        while (std::getline(journal, line)) {
            nlohmann::json event = nlohmann::json::parse(line);
            if (event.at("kind") == kind) events.push_back(std::move(event));
        }
        return events;
    }

    const std::filesystem::path data_ =
        std::filesystem::temp_directory_path() / ("triform-e2e-" + std::to_string(::getpid()));
};

TEST_F(AutoplayRestartTest, ProgressAndAnalyticsSurviveARestart) {
    const ProcessResult first = Play(3);
    ASSERT_EQ(first.exitCode, 0) << first.out;
    std::vector<PlayedLevel> played = ParseLevelLines(first.out);
    ASSERT_EQ(played.size(), 3u) << first.out;
    EXPECT_EQ(played[0].id, 1) << "a new game starts with the first tutorial level";
    // A win moves on to the next level of the catalogue, a loss plays the same one again.
    for (size_t i = 1; i < played.size(); ++i) {
        EXPECT_EQ(played[i].id, played[i - 1].id + (played[i - 1].won ? 1 : 0)) << first.out;
    }

    const ProcessResult second = Play(1);
    ASSERT_EQ(second.exitCode, 0) << second.out;
    const std::vector<PlayedLevel> resumed = ParseLevelLines(second.out);
    ASSERT_EQ(resumed.size(), 1u) << second.out;
    EXPECT_EQ(resumed[0].id, played.back().id + (played.back().won ? 1 : 0))
        << "the second start resumes at the level the first one left";
    played.push_back(resumed[0]);

    int wins = 0;
    for (const PlayedLevel& level : played) wins += level.won ? 1 : 0;
    const nlohmann::json progress = SavedProgress();
    EXPECT_EQ(progress.at("completed"), wins);
    const nlohmann::json& sequence = progress.at("sequence");
    const size_t position = progress.at("position");
    ASSERT_LT(position, sequence.size());
    EXPECT_EQ(sequence[position], played.back().id + (played.back().won ? 1 : 0)) << progress.dump();

    const std::vector<nlohmann::json> events = AnalyticsLines("progression");
    ASSERT_EQ(events.size(), 2 * played.size());
    for (size_t i = 0; i < played.size(); ++i) {
        const nlohmann::json& start = events[2 * i];
        const nlohmann::json& end = events[2 * i + 1];
        EXPECT_EQ(start.at("status"), "START");
        EXPECT_EQ(end.at("status"), played[i].won ? "COMPLETE" : "FAIL");
        EXPECT_EQ(start.at("location"), LocationName(played[i].id));
        EXPECT_EQ(end.at("location"), start.at("location"));
    }
}

}  // namespace
