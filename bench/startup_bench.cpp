// Cold start to the main screen, headless: from a fresh data folder and an empty resource
// cache, the whole start-up (config bundle, new save, the game loop and windows
// templates, services, the first level built behind the main screen) until the loading
// screen is gone. The figure is the median of 20 starts. Goal: under 300 ms
// (build/release/bench/bench_startup_bench). What the process makes once for all its
// runs (the sound cues, the shapes drawn in code) is made in the first start only, so
// first_ms, that start, is the start of a new process.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "app/game_scenes.h"
#include "engine/core/engine.h"
#include "headless_game.h"
#include "startup/game_runner.h"
#include "bench_goal.h"

namespace {

constexpr int kStarts = 20;

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

void BM_ColdStartToMainScreen(benchmark::State& state) {
    const auto data = std::filesystem::temp_directory_path() / "triform-startup-bench";
    std::vector<double> milliseconds;
    for (auto _ : state) {
        benchgame::FreshStart(data);
        const auto start = std::chrono::steady_clock::now();
        game::GameRunner runner(benchgame::HeadlessRun(data));
        while (runner.engine().scenes().GetSceneByName(game::kLoaderSceneName) && runner.RunFrame()) {
        }
        const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(spent.count());
        milliseconds.push_back(spent.count() * 1000.0);
        state.counters["frames"] = static_cast<double>(runner.engine().clock().frameCount_);
    }
    std::filesystem::remove_all(data);
    state.counters["median_ms"] = Median(milliseconds);
    state.counters["first_ms"] = milliseconds.empty() ? 0 : milliseconds.front();
    benchgoal::SetGoals(state, {benchgoal::Below("median_ms", 300)});
}
BENCHMARK(BM_ColdStartToMainScreen)->Iterations(kStarts)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
