// Raising an event happens many times per frame (health changes, inputs, triggers), so a
// raise must cost a few indirect calls and allocate nothing. Prints the time per raise and
// the heap allocations per raise, which should read 0.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "engine/core/event.h"
#include "engine/core/observable.h"
#include "bench_goal.h"

namespace {
std::atomic<long> g_allocations{0};
}  // namespace

// The counting operator new below hands out malloc'ed blocks, so freeing them is right;
// GCC cannot see that once both are inlined.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

struct Counter {
    long total = 0;
    void Add(int amount) { total += amount; }
};

void ReportAllocations(benchmark::State& state, long before) {
    state.counters["allocs/raise"] =
        benchmark::Counter(static_cast<double>(g_allocations.load() - before) /
                           static_cast<double>(state.iterations()));
    benchgoal::SetGoals(state, {benchgoal::Below("allocs/raise", 0.001)});
}

void BM_RaiseFourHandlers(benchmark::State& state) {
    engine::Event<int> event;
    Counter counters[2];
    long lambdaTotal = 0;
    event.Subscribe(&counters[0], &Counter::Add);
    event.Subscribe(&counters[1], &Counter::Add);
    event.Subscribe([&](int amount) { lambdaTotal += amount; });
    event.Subscribe([&](int amount) { lambdaTotal -= amount; });
    const long before = g_allocations.load();
    for (auto _ : state) {
        event.Raise(1);
        benchmark::DoNotOptimize(counters[0].total);
    }
    ReportAllocations(state, before);
}
BENCHMARK(BM_RaiseFourHandlers);

void BM_ObservableToggle(benchmark::State& state) {
    engine::Observable<bool> flag;
    long changes = 0;
    flag.Subscribe([&](bool) { ++changes; });
    bool value = false;
    const long before = g_allocations.load();
    for (auto _ : state) {
        value = !value;
        flag.SetValue(value);
    }
    benchmark::DoNotOptimize(changes);
    ReportAllocations(state, before);
}
BENCHMARK(BM_ObservableToggle);

}  // namespace

BENCHMARK_MAIN();
