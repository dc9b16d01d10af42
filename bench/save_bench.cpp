// Cost of the save store on a save of 1,000 inventory items: a SaveLocal-like save
// (record filled, serialised, encrypted, written under its temporary name, flushed and
// renamed over the data file), loading it back, and the PBKDF2 key derivation alone,
// which both pay once. Figures are medians over repetitions; the flushes to the disk
// make the save depend on the machine's storage, so compare within one machine.
#include <benchmark/benchmark.h>

#include <string_view>

#include "../tests/game/save/save_test_records.h"
#include "../tests/support/temp_dir.h"
#include "engine/core/log.h"
#include "save/aes.h"
#include "save/persister.h"

namespace {

using engine_test::TempDir;
using game::save_test::TestSave;

constexpr int kItems = 1000;
constexpr std::string_view kSecret = "reversed-device-id";

// What SaveLocal does before the store: a fresh record filled from the live state.
TestSave FillRecord() { return game::save_test::MakeTestSave(kItems); }

void BM_SaveLocal(benchmark::State& state) {
    engine::Logger::SetThreshold(engine::LogLevel::Warning);
    TempDir folder;
    const auto file = folder.Path() / "game.dat";
    int64_t bytes = 0;
    for (auto _ : state) {
        TestSave record = FillRecord();
        const game::PersistError result = game::Persister::SaveToFile(record, file, kSecret);
        if (!result.IsOk()) state.SkipWithError(result.ToString().c_str());
        bytes = result.Bytes;
    }
    state.counters["record_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_SaveLocal)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

void BM_LoadFromFile(benchmark::State& state) {
    engine::Logger::SetThreshold(engine::LogLevel::Warning);
    TempDir folder;
    const auto file = folder.Path() / "game.dat";
    TestSave saved = FillRecord();
    if (!game::Persister::SaveToFile(saved, file, kSecret).IsOk()) state.SkipWithError("save failed");
    for (auto _ : state) {
        TestSave loaded;
        const game::PersistError result =
            game::Persister::LoadFromFile(loaded, file, kSecret, &game::save_test::CreateTestRecord);
        if (!result.IsOk()) state.SkipWithError(result.ToString().c_str());
        benchmark::DoNotOptimize(loaded.local->items->data());
    }
}
BENCHMARK(BM_LoadFromFile)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

void BM_Pbkdf2Only(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(game::AES::DeriveKey(kSecret));
    }
}
BENCHMARK(BM_Pbkdf2Only)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
