#pragma once
// Builds config bundles for the loader tests and benchmark: the fixed header, the table
// written with the game's own MessagePack writer, and the bodies behind it. Every length
// can be made to lie, which is what the hostile-input tests need.

#include <lz4.h>

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <utility>
#include <vector>

#include "config/conf_entry.h"
#include "sync/meta.h"
#include "sync/msgpack_data_writer.h"
#include "util/memory_stream.h"

namespace game::config_test {

using Bytes = std::vector<uint8_t>;

struct TestRow {
    TestRow(uint32_t format_value, uint32_t id_value, uint32_t strid_value, uint32_t class_id_value,
            Bytes stored)
        : format(format_value),
          id(id_value),
          strid(strid_value),
          class_id(class_id_value),
          body(std::move(stored)) {}

    uint32_t format;
    uint32_t id;
    uint32_t strid;
    uint32_t class_id;
    Bytes body;                      // the stored bytes, placed after the previous row's
    std::optional<uint32_t> offset;  // written instead of the body's real offset
    std::optional<int32_t> size;     // written instead of the body's real size
};

namespace detail {

inline void Ensure(MetaIoError err) {
    if (err != MetaIoError::NONE) {
        throw std::logic_error("the test bundle's table could not be written");
    }
}

inline void AppendLittleEndian32(Bytes& out, uint32_t value) {
    const uint8_t bytes[4] = {static_cast<uint8_t>(value), static_cast<uint8_t>(value >> 8),
                              static_cast<uint8_t>(value >> 16), static_cast<uint8_t>(value >> 24)};
    out.insert(out.end(), bytes, bytes + 4);
}

}  // namespace detail

// The nested-structure MessagePack of conf, as a bundle body holds it.
inline Bytes BodyOf(IMetaStruct& conf) {
    ByteBuffer out;
    MsgPackDataWriter writer(out);
    Meta::Sync(MetaSyncContext::NewForWrite(writer, MetaSyncContextOpts::NONE), conf,
               MetaSyncFieldOpts::NONE);
    return out.ToVector();
}

// An FMT_LZ4 body of bytes; claimed_length replaces the true decoded length.
inline Bytes Lz4BodyOf(const Bytes& bytes, std::optional<uint32_t> claimed_length = std::nullopt) {
    const int source_size = static_cast<int>(bytes.size());
    std::vector<char> block(static_cast<std::size_t>(LZ4_compressBound(source_size)));
    const int block_size =
        LZ4_compress_default(reinterpret_cast<const char*>(bytes.data()), block.data(), source_size,
                             static_cast<int>(block.size()));
    if (block_size <= 0) throw std::logic_error("LZ4 could not compress the test body");
    Bytes body;
    body.reserve(4 + static_cast<std::size_t>(block_size));
    detail::AppendLittleEndian32(body,
                                 claimed_length.value_or(static_cast<uint32_t>(bytes.size())));
    body.insert(body.end(), block.begin(), block.begin() + block_size);
    return body;
}

inline Bytes TextBytes(std::string_view text) { return {text.begin(), text.end()}; }

// The table as the bundle tool writes it: one array of six-element rows.
inline Bytes TableOf(const std::vector<TestRow>& rows) {
    ByteBuffer out;
    MsgPackDataWriter writer(out);
    detail::Ensure(writer.BeginContainer(static_cast<int32_t>(rows.size())));
    uint32_t next_offset = 0;
    for (const TestRow& row : rows) {
        detail::Ensure(writer.BeginContainer(6));
        detail::Ensure(writer.WriteU32(row.format));
        detail::Ensure(writer.WriteU32(row.id));
        detail::Ensure(writer.WriteU32(row.strid));
        detail::Ensure(writer.WriteU32(row.class_id));
        detail::Ensure(writer.WriteU32(row.offset.value_or(next_offset)));
        detail::Ensure(writer.WriteI32(row.size.value_or(static_cast<int32_t>(row.body.size()))));
        detail::Ensure(writer.EndContainer());
        next_offset += static_cast<uint32_t>(row.body.size());
    }
    detail::Ensure(writer.EndContainer());
    return out.ToVector();
}

// format byte, version, header size (the table's length unless given), table, bodies.
inline Bytes BundleOf(const Bytes& table, const std::vector<TestRow>& rows, uint8_t format = 1,
                      std::optional<uint32_t> header_size = std::nullopt) {
    std::size_t size = 9 + table.size();
    for (const TestRow& row : rows) size += row.body.size();
    Bytes bundle;
    bundle.reserve(size);
    bundle.push_back(format);
    detail::AppendLittleEndian32(bundle, 7);  // the version, only logged
    detail::AppendLittleEndian32(bundle, header_size.value_or(static_cast<uint32_t>(table.size())));
    bundle.insert(bundle.end(), table.begin(), table.end());
    for (const TestRow& row : rows) bundle.insert(bundle.end(), row.body.begin(), row.body.end());
    return bundle;
}

inline Bytes BundleOf(const std::vector<TestRow>& rows) { return BundleOf(TableOf(rows), rows); }

inline MemoryStream StreamOf(const Bytes& bytes) {
    MemoryStream stream;
    stream.Write(bytes);
    return stream;
}

}  // namespace game::config_test
