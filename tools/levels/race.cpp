/*
 * Runs one race as a separate game process and reads its result from the printed output. RunRace
 * gives the process its own data folder, passes the request as command-line options and lets
 * FindResult search the text. If no result line is found, the outcome carries the exit code and
 * the end of the output instead. Failing to create the folder or start the game throws.
 */
#include "levels/race.h"

#include <cerrno>
#include <cstdlib>
#include <regex>
#include <string>
#include <system_error>
#include <vector>

#include "levels/process.h"

namespace game::levels {
namespace {

// What the problem shows of the game's output: its end, where the reason is.
constexpr size_t kOutputTail = 600;

// A fresh folder for the run's save and preferences, gone when the run is.
class DataFolder {
public:
    DataFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "triform-race-XXXXXX").string();
        // mkdtemp replaces the X characters in place, so path_ can be set only after it returns.
        // Each race gets a different name, which keeps parallel races apart.
        if (!::mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category(), "mkdtemp " + pattern);
        path_ = pattern;
    }
    ~DataFolder() {
        std::error_code ignored;
        // The error_code overload keeps a failed clean-up from throwing out of the destructor,
        // which would end the program.
        std::filesystem::remove_all(path_, ignored);
    }
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

std::string Tail(const std::string& text) {
    return text.size() <= kOutputTail ? text : "..." + text.substr(text.size() - kOutputTail);
}

}  // namespace

std::string Describe(const RaceRequest& request) {
    return "level " + std::to_string(request.level) + " " + BotProfileName(request.profile) + " seed " +
           std::to_string(request.seed);
}

RaceOutcome RunRace(const RaceGame& game, const RaceRequest& request) {
    // Declared before the run so that the folder is removed only after the process has ended and
    // the outcome has been built.
    const DataFolder data;
    const ProcessResult run = RunProcess({game.program.string(), "--headless", "--autoplay",
                                          BotProfileName(request.profile), "--start-level",
                                          std::to_string(request.level), "--levels", "1", "--seed",
                                          std::to_string(request.seed), "--frames", std::to_string(kRaceFrameLimit),
                                          "--log-level", "error", "--assets-dir", game.assets.string(), "--data-dir",
                                          data.path().string()});
    // The result line decides, not the exit code: a game that printed its result and then exited
    // with an error still counts.
    if (std::optional<RaceOutcome> result = FindResult(run.output, request.level)) return *result;
    RaceOutcome failed;
    failed.problem = Describe(request) + ": the game " +
                     (run.exitCode == 0 ? std::string("ended without a result")
                                        : "stopped with exit code " + std::to_string(run.exitCode)) +
                     "\n" + Tail(run.output);
    return failed;
}

std::optional<RaceOutcome> FindResult(std::string_view output, uint32_t level) {
    // The multiline flag makes ^ and $ match at each line, so other log lines around the result do
    // no harm. "level 3 WIN 15.2s" yields 3, WIN and 15.2; a trailing coin count is accepted and
    // ignored.
    static const std::regex kLine(R"(^level (\d+) (WIN|FAIL) (\d+(?:\.\d+)?)s(?: \d+ coins)?$)", std::regex::multiline);
    const std::string text(output);
    for (auto match = std::sregex_iterator(text.begin(), text.end(), kLine); match != std::sregex_iterator();
         ++match) {
        // Lines for other levels are skipped, and the first line for the requested level wins.
        if (std::stoul((*match)[1]) != level) continue;
        RaceOutcome outcome;
        outcome.won = (*match)[2] == "WIN";
        outcome.seconds = std::stod((*match)[3]);
        return outcome;
    }
    return std::nullopt;
}

}  // namespace game::levels
