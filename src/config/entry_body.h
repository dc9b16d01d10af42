#pragma once
// Getting the MessagePack of one bundle entry out of its stored form: the stored bytes
// from the bundle, an LZ4 block decoded, or a referenced file read. Every length in the
// bundle is checked against the bytes that are really there before it sizes anything.

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

#include "config/conf_entry.h"
#include "util/memory_stream.h"

namespace game {

// The most bytes one entry may decode to, whatever its form, and the largest bundle and
// referenced file read. The game's own entries decode to a few kilobytes; the caps keep a
// hostile bundle from exhausting memory and are checked before anything is allocated.
inline constexpr uint32_t kMaxDecodedEntryBytes = uint32_t{16} << 20;
inline constexpr std::size_t kMaxBundleBytes = std::size_t{64} << 20;
inline constexpr std::size_t kMaxReferencedFileBytes = kMaxDecodedEntryBytes;

// An entry's bytes, or why there are none.
struct EntryBody {
    std::span<const uint8_t> bytes;
    std::string error;  // empty on success

    bool Ok() const { return error.empty(); }
};

// The entry's stored bytes, copied from source into a TempBuffer.
EntryBody ReadStoredBytes(MemoryStream& source, const ConfEntry& entry);

// An FMT_LZ4 body: 4 bytes of decoded length L (little-endian), then one LZ4 block,
// decoded into a TempBuffer of L bytes. L may not exceed what the block's size can
// decode to, nor kMaxDecodedEntryBytes.
EntryBody DecodeLz4Body(std::span<const uint8_t> stored, uint32_t id);

// An FMT_FILE_REF body: stored is a UTF-8 path relative to folder; the whole file, read
// into contents. Absolute paths and ".." components are refused, so a bundle can only
// name files below its folder; only a regular file (a link is followed to one) of at most
// kMaxReferencedFileBytes is read.
EntryBody ReadReferencedFile(std::span<const uint8_t> stored, const std::filesystem::path& folder,
                             uint32_t id, std::string& contents);

}  // namespace game
