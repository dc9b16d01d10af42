// Headless simulation speed of one race level played by the bot: the game runs at a fixed
// 60 frames a second of game time as fast as it can, and the figure is the game time of
// the level (from the Play press to the result) over the real time it took, in multiples
// of real time. Goal: over 500x (build/release/bench/bench_simulation_bench). The same
// for level 18, the busiest of the hazard levels (mines, a wall, stones, a fly-by, a
// crate, a cone and coin rows), and for level 22, the hardest boss fight (the helicopter's
// rockets, mines and beam over a track that runs on). Those two levels drawn offscreen at
// 540x960: the median and 95th percentile of a whole frame, simulation and drawing,
// during the race or the fight. Goal: under 8 ms on two cores (taskset -c 0,1).
// The long run: the bot from a fresh start through twenty levels (levels 1 to 8 and on),
// its whole game time over its real time, with the share of the frame loop's time spent
// in each part. Goal: over 1500x.
// Each run also gives its game time over the main thread's CPU time (cpu_times): the
// machine is often shared, and that figure moves less with the load than the wall clock.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <ctime>
#include <string>
#include <vector>

#include "app/g.h"
#include "app/game_loop.h"
#include "engine/core/engine.h"
#include "engine/core/frame_profile.h"
#include "engine/core/time.h"
#include "headless_game.h"
#include "startup/game_runner.h"
#include "bench_goal.h"

namespace {

using Clock = std::chrono::steady_clock;

// Seconds of CPU time the calling thread has used.
double ThreadCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

constexpr uint32_t kBusiestLevel = 18;
constexpr uint32_t kHardestBossLevel = 22;

game::LaunchOptions BotRun(const std::filesystem::path& data, uint32_t level = 0) {
    game::LaunchOptions options = benchgame::HeadlessRun(data);
    options.autoplay = game::BotProfile::Expert;
    options.levels = 1;
    if (level > 0) options.startLevel = level;
    return options;
}

void BM_OneRaceLevelWithTheBot(benchmark::State& state) {
    const auto data = std::filesystem::temp_directory_path() / "triform-simulation-bench";
    double totalGame = 0;
    double totalReal = 0;
    double totalCpu = 0;
    for (auto _ : state) {
        benchgame::FreshStart(data);
        game::GameRunner runner(BotRun(data, static_cast<uint32_t>(state.range(0))));

        Clock::time_point launched;
        double cpuAtLaunch = 0;
        double gameAtLaunch = 0;
        double realSeconds = 0;
        double cpuSeconds = 0;
        double gameSeconds = 0;
        bool watching = false;
        while (runner.RunFrame()) {
            game::G* root = game::G::Instance();
            if (watching || !root || !root->Game()) continue;
            watching = true;
            root->Game()->OnLaunch.Subscribe([&] {
                launched = Clock::now();
                cpuAtLaunch = ThreadCpuSeconds();
                gameAtLaunch = static_cast<double>(engine::Time::time());
            });
            root->Game()->OnComplete.Subscribe([&](game::EnumLevelResult) {
                realSeconds = std::chrono::duration<double>(Clock::now() - launched).count();
                cpuSeconds = ThreadCpuSeconds() - cpuAtLaunch;
                gameSeconds = static_cast<double>(engine::Time::time()) - gameAtLaunch;
            });
        }
        state.SetIterationTime(realSeconds);
        totalGame += gameSeconds;
        totalReal += realSeconds;
        totalCpu += cpuSeconds;
    }
    std::filesystem::remove_all(data);
    state.counters["level_game_seconds"] = totalGame / static_cast<double>(state.iterations());
    state.counters["times_real_time"] = totalReal > 0 ? totalGame / totalReal : 0;
    state.counters["times_cpu_time"] = totalCpu > 0 ? totalGame / totalCpu : 0;
    benchgoal::SetGoals(state, {benchgoal::Above("times_real_time", 500)});
}
// 0: the level the progress starts at (level 1).
BENCHMARK(BM_OneRaceLevelWithTheBot)->Arg(0)->Arg(kBusiestLevel)->Arg(kHardestBossLevel)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_LevelDrawnFrame(benchmark::State& state) {
    const auto data = std::filesystem::temp_directory_path() / "triform-frame-bench";
    std::vector<double> frames;
    for (auto _ : state) {
        benchgame::FreshStart(data);
        game::LaunchOptions options = BotRun(data, static_cast<uint32_t>(state.range(0)));
        options.screenshotPath = (data / "last-frame.png").string();  // draws every frame offscreen
        game::GameRunner runner(options);
        bool racing = false;
        bool watching = false;
        while (true) {
            const Clock::time_point start = Clock::now();
            if (!runner.RunFrame()) break;
            if (racing) frames.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
            game::G* root = game::G::Instance();
            if (watching || !root || !root->Game()) continue;
            watching = true;
            root->Game()->OnLaunch.Subscribe([&] { racing = true; });
            root->Game()->OnComplete.Subscribe([&](game::EnumLevelResult) { racing = false; });
        }
        state.SetIterationTime(0.001);
    }
    std::filesystem::remove_all(data);
    std::sort(frames.begin(), frames.end());
    const auto at = [&](double share) { return frames.empty() ? 0 : frames[static_cast<size_t>(share * (frames.size() - 1))]; };
    state.counters["frame_ms_median"] = at(0.5);
    state.counters["frame_ms_p95"] = at(0.95);
    benchgoal::SetGoals(state, {benchgoal::Below("frame_ms_median", 8)});
}
BENCHMARK(BM_LevelDrawnFrame)->Arg(kBusiestLevel)->Arg(kHardestBossLevel)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_TwentyLevelsWithTheBot(benchmark::State& state) {
    using engine::FrameProfile;
    const auto data = std::filesystem::temp_directory_path() / "triform-simulation-bench-20";
    double totalGame = 0;
    double totalReal = 0;
    double totalCpu = 0;
    FrameProfile::Reset();
    FrameProfile::SetEnabled(true);
    for (auto _ : state) {
        benchgame::FreshStart(data);
        game::LaunchOptions options = BotRun(data);
        options.levels = 20;
        game::GameRunner runner(options);
        const Clock::time_point start = Clock::now();
        const double cpuAtStart = ThreadCpuSeconds();
        while (runner.RunFrame()) {
        }
        const double realSeconds = std::chrono::duration<double>(Clock::now() - start).count();
        state.SetIterationTime(realSeconds);
        totalGame += engine::Time::timeAsDouble();
        totalReal += realSeconds;
        totalCpu += ThreadCpuSeconds() - cpuAtStart;
    }
    FrameProfile::SetEnabled(false);
    std::filesystem::remove_all(data);
    state.counters["times_real_time"] = totalReal > 0 ? totalGame / totalReal : 0;
    state.counters["times_cpu_time"] = totalCpu > 0 ? totalGame / totalCpu : 0;
    benchgoal::SetGoals(state, {benchgoal::Above("times_real_time", 1500)});
    // Shares of the real time, in percent; the bot's is part of the components' Update.
    const auto share = [totalReal](double seconds) { return totalReal > 0 ? 100 * seconds / totalReal : 0; };
    state.counters["pct_ui_and_input"] = share(FrameProfile::seconds(FrameProfile::kFrameStart));
    state.counters["pct_physics"] = share(FrameProfile::seconds(FrameProfile::kPhysics));
    state.counters["pct_bot"] = share(FrameProfile::seconds(FrameProfile::kBot));
    state.counters["pct_routines"] = share(FrameProfile::seconds(FrameProfile::kRoutines));
    state.counters["pct_components"] =
        share(FrameProfile::seconds(FrameProfile::kFixedUpdate) + FrameProfile::seconds(FrameProfile::kUpdate) +
              FrameProfile::seconds(FrameProfile::kLateUpdate) - FrameProfile::seconds(FrameProfile::kBot));
    state.counters["pct_cleanup"] = share(FrameProfile::seconds(FrameProfile::kCleanup));
}
BENCHMARK(BM_TwentyLevelsWithTheBot)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
