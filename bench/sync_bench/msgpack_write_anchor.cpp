// msgpack-c's writing side of the sync benchmark (sync_bench.cpp): the bag's elements
// written in the engine's forms straight through msgpack-c's packer.

#include <benchmark/benchmark.h>

#include <msgpack/pack.hpp>
#include <msgpack/sbuffer.hpp>

#include <algorithm>
#include <bit>
#include <cstdint>

#include "sync_bench/bench_data.h"

namespace {

using game::sample::SampleBag;
using game::sample::SampleGem;
using game::sample::SampleItem;
using game::sample::SampleTool;
using syncbench::Bag;
using syncbench::Bytes;

// The same elements in the same forms, straight through msgpack-c's packer.
template <class Stream>
class RawBagPacker {
public:
    explicit RawBagPacker(Stream& stream) : stream_(stream), pk_(stream) {}

    // Flattened: everything msgpack-c's packer and buffer call is inlined however much
    // else this file compiles (the compiler's inlining budget for the file ran out and
    // left the buffer's write a call, which made the anchor twice as slow).
    [[gnu::flatten]] void Pack(const SampleBag& bag) {
        pk_.pack_array(2);
        Text(bag.owner);
        pk_.pack_array(static_cast<uint32_t>(bag.items->size()));
        for (const auto& item : *bag.items) {
            if (item->CLASS_ID() == SampleGem::STATIC_CLASS_ID) {
                Gem(static_cast<const SampleGem&>(*item));
            } else {
                Tool(static_cast<const SampleTool&>(*item));
            }
        }
    }

private:
    void I32(int32_t v) {
        if (v >= -128 && v <= 127) {
            pk_.pack_int8(static_cast<int8_t>(v));
        } else if (v >= -32768 && v <= 32767) {
            pk_.pack_fix_int16(static_cast<int16_t>(v));
        } else {
            pk_.pack_fix_int32(v);
        }
    }
    // msgpack-c's pack_float turns integral values into integers; a float stays float32.
    void Float(float v) {
        const auto bits = std::bit_cast<uint32_t>(v);
        const char element[5] = {static_cast<char>(0xca), static_cast<char>(bits >> 24),
                                 static_cast<char>(bits >> 16), static_cast<char>(bits >> 8),
                                 static_cast<char>(bits)};
        stream_.write(element, sizeof element);
    }
    void Text(const std::string& s) {
        pk_.pack_v4raw(static_cast<uint32_t>(s.size()));
        pk_.pack_v4raw_body(s.data(), static_cast<uint32_t>(s.size()));
    }
    void Head(const SampleItem& item, uint32_t fields) {
        pk_.pack_array(fields + 1);
        pk_.pack_uint32(item.CLASS_ID());
        pk_.pack_uint32(item.id);
        Text(item.name);
    }
    void Gem(const SampleGem& gem) {
        Head(gem, 5);
        I32(gem.power);
        Float(gem.weight);
        pk_.pack_array(static_cast<uint32_t>(gem.tags->size()));
        for (const auto& tag : *gem.tags) Text(tag);
    }
    void Tool(const SampleTool& tool) {
        Head(tool, 6);
        I32(tool.level);
        Float(tool.durability);
        pk_.pack_array(static_cast<uint32_t>(tool.scores->size()));
        for (int32_t score : *tool.scores) I32(score);
        if (tool.broken) {
            pk_.pack_true();
        } else {
            pk_.pack_false();
        }
    }

    Stream& stream_;
    msgpack::packer<Stream> pk_;
};

void BM_MsgpackRawPacker(benchmark::State& state) {
    const SampleBag& bag = Bag();
    msgpack::sbuffer out;
    for (auto _ : state) {
        out.clear();
        RawBagPacker<msgpack::sbuffer>(out).Pack(bag);
        benchmark::DoNotOptimize(out.data());
    }
    const auto& expected = Bytes();
    if (out.size() != expected.size() ||
        !std::equal(expected.begin(), expected.end(), reinterpret_cast<const uint8_t*>(out.data()))) {
        state.SkipWithError("the raw packer wrote different bytes");
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(out.size()));
}
BENCHMARK(BM_MsgpackRawPacker);

}  // namespace
