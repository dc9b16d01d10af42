/*
 * Turns an entry's stored bytes into the MessagePack to decode, or into an error text.
 * ReadStoredBytes copies the body out of the bundle; for the other formats its result goes on to
 * DecodeLz4Body or ReadReferencedFile. The bytes returned are a view of the temporary buffer or of
 * the caller's string, so they last only until that is reused.
 */
#include "config/entry_body.h"

#include <lz4.h>

#include <algorithm>
#include <limits>
#include <string_view>

#include "config/temp_buffer.h"
#include "engine/platform/file_io.h"
#include "util/format.h"

namespace game {
namespace {

constexpr std::size_t kLengthBytes = 4;
// One input byte of an LZ4 block never yields more than 255 output bytes (a run-length
// extension byte), so a block of n bytes decodes to at most 255 n.
constexpr uint64_t kLz4MaxRatio = 255;

// Needs at least four bytes; the caller checks that first.
uint32_t ReadLittleEndian32(std::span<const uint8_t> bytes) {
    return uint32_t{bytes[0]} | uint32_t{bytes[1]} << 8 | uint32_t{bytes[2]} << 16 |
           uint32_t{bytes[3]} << 24;
}

EntryBody Failure(std::string error) { return {{}, std::move(error)}; }

// Whether path stays inside the folder it is taken relative to.
bool IsInsideFolder(const std::filesystem::path& path) {
    // An absolute path has to go because joining it to the folder would replace the folder. Any
    // ".." part is refused, even in "a/../b", which would end up inside.
    if (path.empty() || path.is_absolute()) return false;
    return std::none_of(path.begin(), path.end(),
                        [](const std::filesystem::path& part) { return part == ".."; });
}

}  // namespace

EntryBody ReadStoredBytes(MemoryStream& source, const ConfEntry& entry) {
    const int64_t length = source.Length();
    // The size is compared with what remains after the position, which the earlier tests keep from
    // being negative. In a bundle of 100 bytes, position 90 allows 10 bytes and refuses 11.
    if (entry.stream_size < 0 || entry.stream_pos < 0 || entry.stream_pos > length ||
        entry.stream_size > length - entry.stream_pos) {
        return Failure(Format(
            "Bad config body {0}: {1} bytes at {2} do not lie inside the bundle of {3} bytes",
            entry.id, entry.stream_size, entry.stream_pos, length));
    }
    const auto size = static_cast<std::size_t>(entry.stream_size);
    const std::span<uint8_t> buffer = TempBuffer::Get(size).first(size);
    source.SetPosition(entry.stream_pos);
    source.Read(buffer);
    return {buffer, {}};
}

EntryBody DecodeLz4Body(std::span<const uint8_t> stored, uint32_t id) {
    if (stored.size() < kLengthBytes) {
        return Failure(
            Format("Bad LZ4 body {0}: {1} bytes hold no decoded length", id, stored.size()));
    }
    const uint32_t decoded_length = ReadLittleEndian32(stored);
    const std::span<const uint8_t> block = stored.subspan(kLengthBytes);
    // Tested before the buffer is requested, so a false length costs no memory. A block of 10
    // bytes may claim up to 2550. The int limit is there because LZ4 takes its sizes as int.
    if (decoded_length > kLz4MaxRatio * block.size() ||
        decoded_length > static_cast<uint32_t>(std::numeric_limits<int>::max())) {
        return Failure(Format("Bad LZ4 body {0}: {1} bytes cannot decode to {2} bytes", id,
                              block.size(), decoded_length));
    }
    if (decoded_length > kMaxDecodedEntryBytes) {
        return Failure(Format("Bad LZ4 body {0}: {1} decoded bytes are more than the {2} an entry may hold",
                              id, decoded_length, kMaxDecodedEntryBytes));
    }
    const std::span<uint8_t> target = TempBuffer::Get(decoded_length);
    const int produced = LZ4_decompress_safe(
        reinterpret_cast<const char*>(block.data()), reinterpret_cast<char*>(target.data()),
        static_cast<int>(block.size()), static_cast<int>(decoded_length));
    if (produced < 0) {
        return Failure(Format("Bad LZ4 body {0}: the block does not decode into {1} bytes", id,
                              decoded_length));
    }
    // The block may decode to fewer bytes than announced; the view ends where the output does.
    return {target.first(static_cast<std::size_t>(produced)), {}};
}

// The stored bytes are a path and the file holds plain MessagePack. The result points into
// contents, which the caller must leave unchanged while using it.
EntryBody ReadReferencedFile(std::span<const uint8_t> stored, const std::filesystem::path& folder,
                             uint32_t id, std::string& contents) {
    const std::string_view text(reinterpret_cast<const char*>(stored.data()), stored.size());
    if (folder.empty()) {
        return Failure(Format("Bad file reference {0}: no folder to find \"{1}\" in", id, text));
    }
    // Going through u8string makes the path read as UTF-8 on every platform, not in the system's
    // own encoding.
    const std::filesystem::path relative(std::u8string(stored.begin(), stored.end()));
    // A zero byte would end the path early once it is passed on as a C string, so the file opened
    // would not be the one checked.
    if (text.find('\0') != std::string_view::npos || !IsInsideFolder(relative)) {
        return Failure(Format(
            "Bad file reference {0}: \"{1}\" is not a relative path inside the bundle's folder", id,
            text));
    }
    const engine::IoResult read = engine::ReadWholeFile(folder / relative, contents, kMaxReferencedFileBytes);
    if (!read.Ok()) return Failure(Format("Bad file reference {0}: {1}", id, read.message));
    return {{reinterpret_cast<const uint8_t*>(contents.data()), contents.size()}, {}};
}

}  // namespace game
