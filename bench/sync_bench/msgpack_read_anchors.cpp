// msgpack-c's reading side of the sync benchmark (sync_bench.cpp): the bytes the engine
// wrote, read the way msgpack-c's own examples read them.

#include <benchmark/benchmark.h>

#include <msgpack.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "sync_bench/bench_data.h"

namespace {

using game::sample::SampleBag;
using game::sample::SampleGem;
using syncbench::Bytes;
using syncbench::kItems;


void BM_MsgpackTreeUnpack(benchmark::State& state) {
    const auto& bytes = Bytes();
    for (auto _ : state) {
        msgpack::object_handle handle =
            msgpack::unpack(reinterpret_cast<const char*>(bytes.data()), bytes.size());
        benchmark::DoNotOptimize(handle.get().via.array.ptr);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(bytes.size()));
}
BENCHMARK(BM_MsgpackTreeUnpack);

// The reading anchor: the same record as msgpack-c's own examples read it, the bytes
// unpacked into a tree and converted into structs declared with MSGPACK_DEFINE; each
// item's class id picks its struct, held by a shared pointer as the engine holds it.
struct AnchorItem {
    virtual ~AnchorItem() = default;
    uint32_t classId = 0;
    uint32_t id = 0;
    std::string name;
};
struct AnchorGem : AnchorItem {
    int32_t power = 0;
    float weight = 0;
    std::vector<std::string> tags;
    MSGPACK_DEFINE(classId, id, name, power, weight, tags)
};
struct AnchorTool : AnchorItem {
    int32_t level = 0;
    float durability = 0;
    std::vector<int32_t> scores;
    bool broken = false;
    MSGPACK_DEFINE(classId, id, name, level, durability, scores, broken)
};
struct AnchorBag {
    std::string owner;
    std::vector<std::shared_ptr<AnchorItem>> items;
};

void ConvertBag(const msgpack::object& root, AnchorBag& bag) {
    if (root.type != msgpack::type::ARRAY || root.via.array.size != 2) throw msgpack::type_error();
    root.via.array.ptr[0].convert(bag.owner);
    const msgpack::object& items = root.via.array.ptr[1];
    if (items.type != msgpack::type::ARRAY) throw msgpack::type_error();
    bag.items.clear();
    bag.items.reserve(items.via.array.size);
    for (const msgpack::object& item : items.via.array) {
        if (item.type != msgpack::type::ARRAY || item.via.array.size == 0) throw msgpack::type_error();
        const auto classId = item.via.array.ptr[0].as<uint32_t>();
        if (classId == SampleGem::STATIC_CLASS_ID) {
            auto gem = std::make_shared<AnchorGem>();
            item.convert(*gem);
            bag.items.push_back(std::move(gem));
        } else {
            auto tool = std::make_shared<AnchorTool>();
            item.convert(*tool);
            bag.items.push_back(std::move(tool));
        }
    }
}

void BM_MsgpackUnpackAndConvert(benchmark::State& state) {
    const auto& bytes = Bytes();
    AnchorBag bag;
    for (auto _ : state) {
        msgpack::object_handle handle =
            msgpack::unpack(reinterpret_cast<const char*>(bytes.data()), bytes.size());
        ConvertBag(handle.get(), bag);
        benchmark::DoNotOptimize(bag.items.data());
    }
    if (bag.items.size() != kItems) state.SkipWithError("msgpack-c read a different bag");
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(bytes.size()));
}
BENCHMARK(BM_MsgpackUnpackAndConvert);


}  // namespace
