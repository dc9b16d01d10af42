// Loading the table of a 10,000-entry config bundle (goal: under 2 ms) and resolving one
// entry, stored plainly and as an LZ4 block. Each resolution is followed by a release,
// so every iteration decodes the body again.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "../tests/game/config/bundle_writer.h"
#include "../tests/game/config/test_configs.h"
#include "config/configs.h"
#include "engine/core/log.h"
#include "save/hash.h"
#include "bench_goal.h"

namespace {

using game::ConfEntry;
using game::Configs;
using game::config_test::Bytes;
using game::config_test::TestConfLevels;
using game::config_test::TestRow;

constexpr uint32_t kEntries = 10000;
constexpr uint32_t kPlainId = 4242;
constexpr uint32_t kLz4Id = 4243;

// A level list of twenty ids and a title: the size of a typical small config.
TestConfLevels SampleLevels(uint32_t n) {
    TestConfLevels levels;
    levels.strid = "@levels/" + std::to_string(n);
    for (uint32_t k = 0; k < 20; ++k) levels.levels->push_back(n * 31 + k);
    levels.title = "levels of set " + std::to_string(n);
    return levels;
}

const Bytes& Bundle() {
    static const Bytes bundle = [] {
        std::vector<TestRow> rows;
        rows.reserve(kEntries);
        for (uint32_t id = 1; id <= kEntries; ++id) {
            TestConfLevels levels = SampleLevels(id);
            Bytes body = game::config_test::BodyOf(levels);
            const uint32_t format = id == kLz4Id ? ConfEntry::FMT_LZ4 : ConfEntry::FMT_BIN;
            if (format == ConfEntry::FMT_LZ4) body = game::config_test::Lz4BodyOf(body);
            rows.emplace_back(format, id, game::Hash::CRC32(levels.strid),
                              TestConfLevels::STATIC_CLASS_ID, std::move(body));
        }
        return game::config_test::BundleOf(rows);
    }();
    return bundle;
}

void QuietLog() { engine::Logger::SetThreshold(engine::LogLevel::Error); }

void BM_ConfigsLoad(benchmark::State& state) {
    QuietLog();
    for (auto _ : state) {
        state.PauseTiming();
        game::MemoryStream stream = game::config_test::StreamOf(Bundle());
        Configs configs(game::config_test::TestConfigClasses());
        state.ResumeTiming();
        benchmark::DoNotOptimize(configs.Load(std::move(stream)));
        state.PauseTiming();
        configs.Clear();  // the destruction is not part of loading
        state.ResumeTiming();
    }
    state.counters["entries"] = kEntries;
    state.counters["bundle_bytes"] = static_cast<double>(Bundle().size());
    benchgoal::SetGoals(state, {benchgoal::Below("time", 2)});
}
BENCHMARK(BM_ConfigsLoad)->Unit(benchmark::kMillisecond);

void BM_ResolveEntry(benchmark::State& state) {
    QuietLog();
    Configs configs(game::config_test::TestConfigClasses());
    configs.Load(game::config_test::StreamOf(Bundle()));
    const auto id = static_cast<uint32_t>(state.range(0));
    for (auto _ : state) {
        std::shared_ptr<TestConfLevels> levels = configs.Get<TestConfLevels>(id);
        benchmark::DoNotOptimize(levels.get());
        configs.Release(*levels);
    }
}
BENCHMARK(BM_ResolveEntry)->Arg(kPlainId)->Arg(kLz4Id)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
