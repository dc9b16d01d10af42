// Cost of the frame loop: per-component Update dispatch and per-routine resume.
// Goals: under 20 ns per dispatch with 10,000 live components, under 50 ns per resume
// with 10,000 waiting routines.
#include <benchmark/benchmark.h>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "bench_goal.h"

namespace {

constexpr int kCount = 10000;
// The goals per item as the whole frame's time, in the benchmarks' microseconds (the
// per-item counters are printed too, but Google Benchmark keeps them in seconds).
constexpr double FrameGoalMicros(double nanosEach) { return nanosEach * kCount / 1000.0; }

struct Ticker : engine::Component {
    int ticks = 0;
    void Update() override { ++ticks; }
};

struct RoutineHost : engine::Component {
    long long resumes = 0;
    engine::Routine Loop() {
        for (;;) {
            ++resumes;
            co_await engine::NextFrame{};
        }
    }
};

// One frame with no physics step due: each component gets its Update (and LateUpdate)
// dispatch; the figure is the whole frame divided by the component count.
void BM_UpdateDispatch(benchmark::State& state) {
    engine::Engine engine;
    for (int i = 0; i < kCount; ++i) engine::GameObject::Create("Ticker")->AddComponent<Ticker>();
    engine.Frame(0);
    for (auto _ : state) engine.Frame(0);
    state.SetItemsProcessed(state.iterations() * kCount);
    state.counters["ns_per_dispatch"] = benchmark::Counter(
        static_cast<double>(state.iterations() * kCount), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    benchgoal::SetGoals(state, {benchgoal::Below("time", FrameGoalMicros(20))}, "20 ns a dispatch");
}
BENCHMARK(BM_UpdateDispatch)->Unit(benchmark::kMicrosecond);

void BM_RoutineResume(benchmark::State& state) {
    engine::Engine engine;
    auto* host = engine::GameObject::Create("Host")->AddComponent<RoutineHost>();
    for (int i = 0; i < kCount; ++i) host->StartRoutine(host->Loop());
    engine.Frame(0);
    for (auto _ : state) engine.Frame(0);
    state.SetItemsProcessed(state.iterations() * kCount);
    state.counters["ns_per_resume"] = benchmark::Counter(
        static_cast<double>(state.iterations() * kCount), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    benchgoal::SetGoals(state, {benchgoal::Below("time", FrameGoalMicros(50))}, "50 ns a resume");
}
BENCHMARK(BM_RoutineResume)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
