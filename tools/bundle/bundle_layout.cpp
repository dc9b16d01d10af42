/*
 * Lays out a bundle in one pass over the entries, growing the table and the run of bodies side by
 * side. Each row is written before its body is appended, because the row's offset is the length of
 * the run so far. The header is put together last, since it holds the finished table's length.
 */
#include "bundle/bundle_layout.h"

#include <lz4.h>

#include <limits>
#include <stdexcept>

#include "config/conf_entry.h"
#include "config/configs.h"
#include "sync/byte_buffer.h"
#include "sync/msgpack_data_writer.h"

namespace game::bundle {
namespace {

using Bytes = std::vector<uint8_t>;

void Ensure(MetaIoError err) {
    if (err != MetaIoError::NONE) {
        throw std::logic_error("writing the bundle's table failed: " +
                               std::string(MetaIoErrorName(err)));
    }
}

// Shifting makes the result independent of the host's byte order: 300 (0x12C) becomes 2C 01 00 00.
void AppendLittleEndian32(std::string& out, uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<char>(value >> shift));
}

// The decoded length, then one LZ4 block.
Bytes Lz4Body(const SourceEntry& entry) {
    // Keeps the narrowing to int below lossless.
    if (entry.body.size() > static_cast<std::size_t>(LZ4_MAX_INPUT_SIZE)) {
        throw BundleError(entry.origin + ": the body is too long for LZ4");
    }
    const int source_size = static_cast<int>(entry.body.size());
    constexpr std::size_t kLengthBytes = 4;
    // Room for LZ4's worst case: a body that does not compress still fits, though it may come out
    // longer than it went in.
    Bytes stored(kLengthBytes + static_cast<std::size_t>(LZ4_compressBound(source_size)));
    for (std::size_t i = 0; i < kLengthBytes; ++i) {
        stored[i] = static_cast<uint8_t>(static_cast<uint32_t>(source_size) >> (8 * i));
    }
    const int block_size = LZ4_compress_default(
        reinterpret_cast<const char*>(entry.body.data()),
        reinterpret_cast<char*>(stored.data() + kLengthBytes), source_size,
        static_cast<int>(stored.size() - kLengthBytes));
    if (block_size <= 0) throw BundleError(entry.origin + ": LZ4 could not compress the body");
    stored.resize(kLengthBytes + static_cast<std::size_t>(block_size));
    return stored;
}

// The entry's own format wins. The threshold is exclusive: at 100, a body of 100 bytes stays
// FMT_BIN and one of 101 becomes FMT_LZ4.
uint32_t FormatOf(const SourceEntry& entry, std::optional<uint32_t> lz4_above) {
    if (entry.format) return *entry.format;
    return lz4_above && entry.body.size() > *lz4_above ? ConfEntry::FMT_LZ4 : ConfEntry::FMT_BIN;
}

}  // namespace

std::string BundleBytes(const BundleSources& sources, std::optional<uint32_t> lz4_above) {
    ByteBuffer table;
    MsgPackDataWriter writer(table);
    std::string bodies;
    Ensure(writer.BeginContainer(static_cast<int32_t>(sources.entries.size())));
    for (const SourceEntry& entry : sources.entries) {
        const uint32_t format = FormatOf(entry, lz4_above);
        const Bytes stored = format == ConfEntry::FMT_LZ4 ? Lz4Body(entry) : entry.body;
        // Checked before the casts below could wrap: the start of this body must fit uint32_t, its
        // stored length int32_t.
        if (bodies.size() > std::numeric_limits<uint32_t>::max() ||
            stored.size() > static_cast<std::size_t>(std::numeric_limits<int32_t>::max())) {
            throw BundleError(entry.origin + ": the bundle grows past what its table can address");
        }
        Ensure(writer.BeginContainer(6));
        Ensure(writer.WriteU32(format));
        Ensure(writer.WriteU32(entry.id));
        Ensure(writer.WriteU32(entry.strid));
        Ensure(writer.WriteU32(entry.class_id));
        // Counted from the first body, not from the start of the bundle: stored bodies of 10, 20
        // and 5 bytes get offsets 0, 10 and 30.
        Ensure(writer.WriteU32(static_cast<uint32_t>(bodies.size())));
        Ensure(writer.WriteI32(static_cast<int32_t>(stored.size())));
        Ensure(writer.EndContainer());
        bodies.append(stored.begin(), stored.end());
    }
    Ensure(writer.EndContainer());

    std::string bundle(1, static_cast<char>(Configs::BIN_REGULAR));
    AppendLittleEndian32(bundle, sources.version);
    AppendLittleEndian32(bundle, static_cast<uint32_t>(table.size()));
    bundle.append(reinterpret_cast<const char*>(table.data()), table.size());
    bundle += bodies;
    return bundle;
}

}  // namespace game::bundle
