// Reading and writing a structure that holds 10,000 polymorphic items through the sync
// engine, side by side with msgpack-c on the same bytes (bench/sync_bench/): its tree unpack into a msgpack::object (the reading baseline), its packer writing the
// identical elements by hand (the writing anchor), and its unpack followed by convert()
// into the same structs declared with MSGPACK_DEFINE (the reading anchor). Goals: reading
// in at most 0.67x the anchor's time, writing within 1.5x of the raw packer. Machine load
// moves every figure, so compare within one run:
// --benchmark_repetitions=10 --benchmark_enable_random_interleaving=true.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <msgpuck.h>
#include <string_view>
#include <vector>

#include "bench_goal.h"
#include "sync/meta.h"
#include "sync/msgpack_data_reader.h"
#include "sync/msgpack_data_writer.h"
#include "sync_bench/bench_data.h"

namespace {

using game::Meta;
using game::MetaIoError;
using game::MetaSyncContext;
using game::MetaSyncContextOpts;
using game::MetaSyncFieldOpts;
using game::sample::SampleBag;
using syncbench::Bytes;
using syncbench::kItems;

// The bag is mutable because Meta::Sync takes the same argument for reading, where it fills it.
// Clearing first leaves exactly one bag in the buffer however often this is called.
void WriteWithEngine(SampleBag& bag, game::ByteBuffer& out) {
    out.clear();
    game::MsgPackDataWriter writer(out);
    Meta::Sync(MetaSyncContext::NewForWrite(writer, MetaSyncContextOpts::NONE), bag,
               MetaSyncFieldOpts::NONE);
}

}  // namespace

namespace syncbench {

// Built on the first call and shared by the benchmarks, which fetch it before their timed loops so
// that construction isn't measured.
const SampleBag& Bag() {
    static SampleBag bag = game::sample::MakeSampleBag(kItems);
    return bag;
}

// The engine's own output is the reference: the readers consume it and both writers are compared
// with it after their loops.
const std::vector<uint8_t>& Bytes() {
    static std::vector<uint8_t> bytes = [] {
        game::ByteBuffer out;
        SampleBag bag = Bag();
        WriteWithEngine(bag, out);
        return out.ToVector();
    }();
    return bytes;
}

}  // namespace syncbench

namespace {

void BM_SyncRead(benchmark::State& state) {
    const auto& bytes = Bytes();
    SampleBag bag;
    for (auto _ : state) {
        game::MsgPackDataReader reader(bytes);
        Meta::Sync(MetaSyncContext::NewForRead(&game::sample::CreateSample, reader,
                                               MetaSyncContextOpts::NONE),
                   bag, MetaSyncFieldOpts::NONE);
        benchmark::DoNotOptimize(bag.items->data());
    }
    if (bag.items->size() != kItems) state.SkipWithError("the engine read a different bag");
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(bytes.size()));
    benchgoal::SetGoals(state, {benchgoal::WithinOf(0.67, "BM_MsgpackUnpackAndConvert")});
}
BENCHMARK(BM_SyncRead);

// For reference: MsgPuck checking the same bytes and then walking over them, the floor
// under the engine's reading.
void BM_MsgPuckCheckAndWalk(benchmark::State& state) {
    const auto& bytes = Bytes();
    const char* begin = reinterpret_cast<const char*>(bytes.data());
    const char* end = begin + bytes.size();
    for (auto _ : state) {
        const char* cursor = begin;
        if (mp_check(&cursor, end) != 0) state.SkipWithError("MsgPuck found the bytes broken");
        cursor = begin;
        mp_next(&cursor);
        benchmark::DoNotOptimize(cursor);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(bytes.size()));
}
BENCHMARK(BM_MsgPuckCheckAndWalk);

void BM_SyncWrite(benchmark::State& state) {
    SampleBag bag = syncbench::Bag();
    game::ByteBuffer out;
    for (auto _ : state) {
        WriteWithEngine(bag, out);
        benchmark::DoNotOptimize(out.data());
    }
    if (out.ToVector() != Bytes()) state.SkipWithError("the engine wrote different bytes");
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(out.size()));
    benchgoal::SetGoals(state, {benchgoal::WithinOf(1.5, "BM_MsgpackRawPacker")});
}
BENCHMARK(BM_SyncWrite);

// For reference: the engine walking the bag into a writer that discards everything, the
// share of writing that is the engine's field-by-field dispatch rather than encoding.
class DiscardingWriter final : public game::IDataWriter {
public:
    // Every call reports success, so the engine walks the whole bag just as it does for a real
    // writer.
    MetaIoError WriteI32(int32_t) override { return MetaIoError::NONE; }
    MetaIoError WriteU32(uint32_t) override { return MetaIoError::NONE; }
    MetaIoError WriteFloat(float) override { return MetaIoError::NONE; }
    MetaIoError WriteBool(bool) override { return MetaIoError::NONE; }
    MetaIoError WriteString(std::string_view) override { return MetaIoError::NONE; }
    MetaIoError BeginContainer(int32_t) override { return MetaIoError::NONE; }
    MetaIoError EndContainer() override { return MetaIoError::NONE; }
};

void BM_SyncWalkWithoutEncoding(benchmark::State& state) {
    SampleBag bag = syncbench::Bag();
    DiscardingWriter writer;
    for (auto _ : state) {
        Meta::Sync(MetaSyncContext::NewForWrite(writer, MetaSyncContextOpts::NONE), bag,
                   MetaSyncFieldOpts::NONE);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(Bytes().size()));
}
BENCHMARK(BM_SyncWalkWithoutEncoding);

}  // namespace

BENCHMARK_MAIN();
