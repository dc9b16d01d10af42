#pragma once
// The report's numbers: per catalogue level, how many races each bot profile won out of
// the seeds it raced, and the same as a Markdown table.

#include <filesystem>
#include <string>
#include <vector>

#include "app/level_settings.h"
#include "levels/race.h"

namespace game::levels {

struct WinRateTable {
    struct Row {
        LevelData level;
        std::vector<int> wins;  // per profile, in the table's order
    };
    std::vector<BotProfile> profiles;
    int seeds = 0;  // races per level and profile
    std::vector<Row> rows;  // in catalogue order

    // wins as a share of seeds, 0..1.
    double Rate(int wins) const { return seeds > 0 ? static_cast<double>(wins) / seeds : 0.0; }
};

// Every race of every profile on every catalogue level over seeds 1..seeds, the levels
// in catalogue order, then profiles, then seeds.
std::vector<RaceRequest> PlanRaces(const std::vector<LevelData>& catalogue, const std::vector<BotProfile>& profiles,
                                   int seeds);

// Counts the wins of outcomes, which answer the races PlanRaces gave for the same
// catalogue, profiles and seeds.
WinRateTable TallyWins(const std::vector<LevelData>& catalogue, const std::vector<BotProfile>& profiles, int seeds,
                       const std::vector<RaceOutcome>& outcomes);

// A Markdown page: how it was measured, the table (level id, type, one win rate column
// per profile) and, when plot is not empty, the picture at that path.
std::string WinRateMarkdown(const WinRateTable& table, const std::filesystem::path& plot);

// "95%".
std::string Percent(double share);

}  // namespace game::levels
