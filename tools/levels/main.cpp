// triform-levels: how hard the levels are. `report` races every level of the catalogue
// with the novice and the expert bot over a number of seeds, in parallel on the machine's
// cores, and writes the win rates as a Markdown table and a PNG plot.
//
//   triform-levels report --seeds 20 --table docs/difficulty.md --plot docs/difficulty.png

#include <CLI/CLI.hpp>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <thread>

#include "engine/render/image.h"
#include "engine/ui/font.h"
#include "levels/catalogue.h"
#include "levels/race_pool.h"
#include "levels/win_rate_plot.h"
#include "levels/win_rates.h"
#include "util/install_paths.h"

namespace {

using namespace game::levels;

// The game beside this tool when both are installed, else the one the build made.
std::filesystem::path GameProgram() {
    // The game counts as installed only if both the program and its shared data are there: for a
    // tool in /usr/bin that means /usr/bin/triform and /usr/share/triform. The error_code
    // overloads turn a failed lookup into false instead of an exception.
    const std::filesystem::path folder = game::ProgramFolder();
    std::error_code error;
    const bool installed = !folder.empty() && std::filesystem::is_regular_file(folder / "triform", error) &&
                           std::filesystem::is_directory(folder.parent_path() / "share" / "triform", error);
    return installed ? folder / "triform" : std::filesystem::path(TRIFORM_GAME_BIN);
}

struct ReportOptions {
    int seeds = 20;
    // hardware_concurrency may return 0 when the count is unknown, so at least one job is kept.
    int jobs = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    std::filesystem::path table;
    std::filesystem::path plot;
    std::filesystem::path game = GameProgram();
    std::filesystem::path assets = game::DefaultAssetsDir();
};

void ShowProgress(size_t done, size_t total, const RaceRequest& request, const RaceOutcome& outcome) {
    // Progress goes to standard error, which leaves standard output holding just the Markdown. The
    // problem is tested before won, because an outcome without a result keeps won at false and
    // would otherwise show as FAIL.
    std::fprintf(stderr, "[%3zu/%zu] %s: %s\n", done, total, Describe(request).c_str(),
                 !outcome.problem.empty() ? "no result" : outcome.won ? "WIN" : "FAIL");
}

void WriteText(const std::filesystem::path& path, const std::string& text) {
    std::ofstream file(path);
    file << text;
    // One test after the flush catches both a file that did not open and a write that failed late;
    // left to the destructor, such an error would go unnoticed.
    if (!file.flush()) throw std::runtime_error("Cannot write " + path.string());
}

// Runs in one direction: catalogue, planned races, outcomes, tally, then output. The same
// catalogue, profiles and seeds go to PlanRaces and TallyWins, since the tally finds each outcome
// by its position alone.
int Report(const ReportOptions& options) {
    const std::vector<game::LevelData> catalogue = ReadCatalogue(options.assets);
    const std::vector<game::BotProfile> profiles{game::BotProfile::Novice, game::BotProfile::Expert};
    const std::vector<RaceRequest> races = PlanRaces(catalogue, profiles, options.seeds);
    std::fprintf(stderr, "Racing %zu levels, %d seeds each, as %zu profiles: %zu races on %d cores.\n",
                 catalogue.size(), options.seeds, profiles.size(), races.size(), options.jobs);
    const std::vector<RaceOutcome> outcomes =
        RunRaces({options.game, options.assets}, races, options.jobs,
                 [&races](size_t done, const RaceRequest& request, const RaceOutcome& outcome) {
                     ShowProgress(done, races.size(), request, outcome);
                 });
    // All problems are printed before giving up. One is enough to stop the report, because
    // TallyWins would count a race without a result as a loss and lower the win rate.
    int problems = 0;
    for (const RaceOutcome& outcome : outcomes) {
        if (outcome.problem.empty()) continue;
        std::cerr << outcome.problem << "\n";
        ++problems;
    }
    if (problems > 0) {
        std::cerr << problems << " races gave no result, so nothing was written.\n";
        return 1;
    }

    const WinRateTable table = TallyWins(catalogue, profiles, options.seeds, outcomes);
    // A Markdown link is resolved from the page's folder, so the plot's path is made relative to
    // it: docs/difficulty.md and docs/difficulty.png give difficulty.png. Both paths are made
    // absolute first, because a bare file name has an empty parent path. Without a table file the
    // plot's path is used as given, and without a plot the link stays empty and the page has no
    // picture.
    const std::filesystem::path plotLink =
        options.plot.empty() || options.table.empty()
            ? options.plot
            : std::filesystem::relative(std::filesystem::absolute(options.plot),
                                        std::filesystem::absolute(options.table).parent_path());
    const std::string markdown = WinRateMarkdown(table, plotLink);
    std::cout << markdown;
    if (!options.table.empty()) WriteText(options.table, markdown);
    if (!options.plot.empty()) {
        // The plot's text is drawn with the default font, so its file must be set before
        // DrawWinRatePlot runs. A report without a plot never needs the font.
        engine::Font::SetDefaultFile(options.assets / "Fonts" / "DejaVuSans.ttf");
        engine::WritePng(DrawWinRatePlot(table), options.plot.string());
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App cli{"How hard the levels are: races them with the game's bots.", "triform-levels"};
    cli.require_subcommand(1);
    // The options below bind to these fields by reference and capture their present values as the
    // defaults shown in the help, so the object must exist before they are added and outlive the
    // parse.
    ReportOptions options;
    CLI::App* report = cli.add_subcommand(
        "report", "Race every catalogue level as the novice and the expert and print their win rates");
    report->add_option("--seeds", options.seeds, "Races per level and profile, on seeds 1..N")
        ->check(CLI::Range(1, 10000))
        ->capture_default_str();
    report->add_option("--jobs", options.jobs, "Races at once")->check(CLI::Range(1, 1024))->capture_default_str();
    report->add_option("--table", options.table, "Also write the Markdown table to FILE")->type_name("FILE");
    report->add_option("--plot", options.plot, "Draw the win rates as a PNG picture to FILE")->type_name("FILE");
    report->add_option("--game", options.game, "The game program")->check(CLI::ExistingFile)->capture_default_str();
    report->add_option("--assets-dir", options.assets, "Folder holding Resources/ and Fonts/")
        ->check(CLI::ExistingDirectory)
        ->capture_default_str();
    CLI11_PARSE(cli, argc, argv);
    try {
        return Report(options);
    } catch (const std::exception& error) {
        std::cerr << "triform-levels: " << error.what() << "\n";
        return 1;
    }
}
