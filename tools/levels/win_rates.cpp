/*
 * Plans the races behind the report, counts their wins and formats the table as Markdown.
 * PlanRaces and TallyWins share one order, level, then profile, then seed, and outcomes carry no
 * label of their own, so changing the loops in one means changing the other. The rows that
 * TallyWins builds then supply the page.
 */
#include "levels/win_rates.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <stdexcept>

#include "levels/catalogue.h"

namespace game::levels {

std::vector<RaceRequest> PlanRaces(const std::vector<LevelData>& catalogue, const std::vector<BotProfile>& profiles,
                                   int seeds) {
    std::vector<RaceRequest> races;
    for (const LevelData& level : catalogue) {
        for (const BotProfile profile : profiles) {
            for (int seed = 1; seed <= seeds; ++seed) {
                races.push_back({level.ID(), profile, static_cast<uint32_t>(seed)});
            }
        }
    }
    return races;
}

WinRateTable TallyWins(const std::vector<LevelData>& catalogue, const std::vector<BotProfile>& profiles, int seeds,
                       const std::vector<RaceOutcome>& outcomes) {
    const size_t perLevel = profiles.size() * static_cast<size_t>(std::max(seeds, 0));
    // The loops below advance one iterator without testing for its end, so the size has to match
    // first. Two levels, two profiles and 20 seeds need 80 outcomes; index 45 is then the second
    // level, first profile, seed 6.
    if (outcomes.size() != catalogue.size() * perLevel) {
        throw std::invalid_argument("TallyWins: " + std::to_string(outcomes.size()) + " outcomes for " +
                                    std::to_string(catalogue.size() * perLevel) + " races");
    }
    WinRateTable table{profiles, seeds, {}};
    auto outcome = outcomes.begin();
    for (const LevelData& level : catalogue) {
        WinRateTable::Row row{level, std::vector<int>(profiles.size(), 0)};
        for (int& wins : row.wins) {
            for (int seed = 0; seed < seeds; ++seed, ++outcome) wins += outcome->won ? 1 : 0;
        }
        table.rows.push_back(std::move(row));
    }
    return table;
}

// Rounds to the nearest whole percent, so 2 wins of 3 give 67%, and 299 of 300 already show as
// 100%.
std::string Percent(double share) { return std::to_string(std::lround(share * 100)) + "%"; }

std::string WinRateMarkdown(const WinRateTable& table, const std::filesystem::path& plot) {
    std::ostringstream page;
    page << "# Level difficulty\n\n"
         << "How often each bot profile wins each level of the catalogue, over seeds 1 to " << table.seeds
         << " (made by `triform-levels report`; see README.md). The expert is the bot of `--autoplay`; the "
            "novice plays as a beginner does: it sees only what the camera shows, reacts 0.3 s late, holds W "
            "and misjudges distances by up to 10% (docs/ARCHITECTURE.md, \"The bots\").\n\n"
         << "| level | type |";
    for (const BotProfile profile : table.profiles) page << " " << BotProfileName(profile) << " |";
    page << "\n|---:|---|";
    // One right-aligned column per profile, matching the header cells written above; the counts
    // must agree for the table to render.
    for (size_t i = 0; i < table.profiles.size(); ++i) page << "---:|";
    page << "\n";
    for (const WinRateTable::Row& row : table.rows) {
        page << "| " << row.level.ID() << " | " << LevelTypeName(row.level.Type()) << " |";
        for (const int wins : row.wins) page << " " << Percent(table.Rate(wins)) << " |";
        page << "\n";
    }
    // The leading newline leaves a blank line after the table, which keeps the picture out of it.
    // generic_string writes forward slashes, as a link needs.
    if (!plot.empty()) page << "\n![Win rate by level](" << plot.generic_string() << ")\n";
    return page.str();
}

}  // namespace game::levels
