// The real game killed without warning, again and again, on one data folder: the bot
// plays headless and each run ends with SIGKILL at a moment of its own, sometimes in the
// middle of start-up or a race, sometimes just after a level's result was printed. After
// every kill the save must still load, and every win printed before the kill must be in
// it.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <iterator>
#include <nlohmann/json.hpp>
#include <optional>
#include <random>
#include <regex>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kKills = 50;

struct KilledRun {
    std::string out;  // everything the game printed before it died
};

// Starts the game, reads its output and kills it with SIGKILL once `until` says so (it
// sees the output so far and the time since the start), or after `longest`.
template <class Until>
KilledRun RunAndKill(const std::vector<std::string>& args, std::chrono::milliseconds longest, Until until) {
    int out_pipe[2];
    EXPECT_EQ(::pipe2(out_pipe, O_CLOEXEC), 0);
    const pid_t child = ::fork();
    if (child == 0) {
        ::dup2(out_pipe[1], STDOUT_FILENO);
        const int null = ::open("/dev/null", O_WRONLY);
        ::dup2(null, STDERR_FILENO);
        std::vector<char*> argv;
        for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
        argv.push_back(nullptr);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    ::close(out_pipe[1]);
    KilledRun run;
    const Clock::time_point start = Clock::now();
    char buffer[4096];
    for (;;) {
        const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start);
        if (elapsed >= longest || until(run.out, elapsed)) break;
        pollfd ready{out_pipe[0], POLLIN, 0};
        if (::poll(&ready, 1, 5) <= 0) continue;
        const ssize_t got = ::read(out_pipe[0], buffer, sizeof buffer);
        if (got <= 0) break;
        run.out.append(buffer, static_cast<size_t>(got));
    }
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    // What was written before the kill still sits in the pipe: it was shown too.
    for (ssize_t got; (got = ::read(out_pipe[0], buffer, sizeof buffer)) > 0;) run.out.append(buffer, static_cast<size_t>(got));
    ::close(out_pipe[0]);
    return run;
}

int CountWins(const std::string& out) {
    static const std::regex win_line(R"((^|\n)level \d+ WIN )");
    return static_cast<int>(std::distance(std::sregex_iterator(out.begin(), out.end(), win_line), std::sregex_iterator()));
}

bool HasLevelLine(const std::string& out) { return out.find("level ") != std::string::npos; }

// The save's completed level count, read by the save tool; nullopt when it cannot load.
std::optional<int> SavedWins(const std::filesystem::path& data) {
    const std::string command = "'" TRIFORM_SAVE_BIN "' dump '" + (data / "game.dat").string() +
                                "' --device-secret --data-dir '" + data.string() + "' 2>&1";
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return std::nullopt;
    std::string out;
    char buffer[4096];
    for (size_t got; (got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, got);
    const int status = ::pclose(pipe);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        ADD_FAILURE() << "the save does not load after a kill: " << out;
        return std::nullopt;
    }
    return nlohmann::json::parse(out).at("local").at("progress").at("completed").get<int>();
}

int Leftovers(const std::filesystem::path& data) {
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(data)) {
        count += entry.path().filename().string().starts_with("game.dat.~") ? 1 : 0;
    }
    return count;
}

TEST(AutoplayKillTest, NoPrintedWinIsLostToAKill) {
    const std::filesystem::path data =
        std::filesystem::temp_directory_path() / ("triform-kill-" + std::to_string(::getpid()));
    std::filesystem::remove_all(data);
    std::filesystem::create_directories(data);

    std::mt19937 random(18);
    // Learnt from the runs: how long a start takes to print its first result.
    std::chrono::milliseconds first_result{2000};
    int printed_wins = 0;
    for (int kill = 0; kill < kKills; ++kill) {
        SCOPED_TRACE("kill " + std::to_string(kill));
        const std::vector<std::string> args = {TRIFORM_BIN, "--headless", "--autoplay", "--levels", "1000",
                                               "--seed", std::to_string(kill), "--log-level", "warning",
                                               "--data-dir", data.string()};
        KilledRun run;
        if (kill % 2 == 0) {
            // Anywhere from start-up to a little after the first result.
            const std::chrono::milliseconds at{std::uniform_int_distribution<long>(0, first_result.count() * 13 / 10)(random)};
            run = RunAndKill(args, at, [](const std::string&, std::chrono::milliseconds) { return false; });
        } else {
            // Just after a result: while the next level is built and the screens change.
            const std::chrono::milliseconds after{std::uniform_int_distribution<long>(0, 300)(random)};
            std::optional<std::chrono::milliseconds> seen;
            run = RunAndKill(args, std::chrono::seconds(60), [&](const std::string& out, std::chrono::milliseconds now) {
                if (!seen && HasLevelLine(out)) seen = now;
                return seen && now - *seen >= after;
            });
            if (seen) first_result = *seen;
        }
        printed_wins += CountWins(run.out);

        const bool saved = std::filesystem::exists(data / "game.dat");
        if (!saved) {
            ASSERT_EQ(printed_wins, 0) << "a win was printed but nothing was saved";
            continue;
        }
        const std::optional<int> wins = SavedWins(data);
        ASSERT_TRUE(wins) << run.out;
        // The save is written before the result is printed, so the kill may fall between.
        ASSERT_GE(*wins, printed_wins) << run.out;
        ASSERT_LE(*wins, printed_wins + 1) << run.out;
        printed_wins = *wins;
        EXPECT_LE(Leftovers(data), 1) << "interrupted saves pile up";
    }
    EXPECT_GE(printed_wins, 10) << "the kills fell too early for any level to end";
    std::filesystem::remove_all(data);
}

}  // namespace
