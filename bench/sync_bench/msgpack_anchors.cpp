// msgpack-c's side of the sync benchmark (sync_bench.cpp): the same bag read and written
// the way msgpack-c's own examples do, on the bytes the engine wrote.

#include <benchmark/benchmark.h>

#include <msgpack.hpp>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "sync_bench/bench_data.h"

namespace {

using game::sample::SampleBag;
using game::sample::SampleGem;
using game::sample::SampleItem;
using game::sample::SampleTool;
using syncbench::Bag;
using syncbench::Bytes;
using syncbench::kItems;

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
