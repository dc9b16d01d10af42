#include "save/hash.h"

#include <zlib.h>

#include <array>
#include <istream>
#include <string>

#include "engine/platform/file_io.h"

#include "util/io_exception.h"
#include "util/log.h"

namespace game {
namespace {

constexpr std::size_t kScratchSize = 512;

// What zlib starts a CRC-32 from.
uint32_t InitialCrc() { return static_cast<uint32_t>(crc32_z(0, Z_NULL, 0)); }

uint32_t Update(uint32_t crc, std::span<const uint8_t> bytes) {
    return static_cast<uint32_t>(crc32_z(crc, bytes.data(), bytes.size()));
}

uint32_t Update(uint32_t crc, const char* bytes, std::size_t count) {
    return Update(crc, {reinterpret_cast<const uint8_t*>(bytes), count});
}

// How many bytes the UTF-8 sequence that starts with lead takes, 0 when lead cannot
// start one.
std::size_t SequenceLength(uint8_t lead) {
    if (lead < 0x80) return 1;
    if (lead >= 0xc2 && lead <= 0xdf) return 2;
    if (lead >= 0xe0 && lead <= 0xef) return 3;
    if (lead >= 0xf0 && lead <= 0xf4) return 4;
    return 0;
}

bool IsContinuation(uint8_t byte) { return (byte & 0xc0) == 0x80; }

// Appends to ascii the ASCII form of the character at text[i] and returns the bytes it
// took: itself below 0x80, otherwise '?' for each UTF-16 unit of the character (two for
// one above U+FFFF). A byte that starts no valid sequence stands for one '?'.
std::size_t AppendAscii(std::string_view text, std::size_t i,
                        std::array<uint8_t, kScratchSize>& ascii, std::size_t& used) {
    const auto lead = static_cast<uint8_t>(text[i]);
    std::size_t length = SequenceLength(lead);
    for (std::size_t k = 1; k < length; ++k) {
        if (i + k >= text.size() || !IsContinuation(static_cast<uint8_t>(text[i + k]))) length = 0;
    }
    if (length == 1) {
        ascii[used++] = lead;
        return 1;
    }
    ascii[used++] = '?';
    if (length == 4) ascii[used++] = '?';
    return length == 0 ? 1 : length;
}

}  // namespace

uint32_t Hash::CRC32(std::string_view text) {
    // Converted and summed a scratch buffer at a time, so no text needs memory of its own.
    std::array<uint8_t, kScratchSize> ascii;
    uint32_t crc = InitialCrc();
    std::size_t used = 0;
    for (std::size_t i = 0; i < text.size();) {
        if (used + 2 > ascii.size()) {
            crc = Update(crc, {ascii.data(), used});
            used = 0;
        }
        i += AppendAscii(text, i, ascii, used);
    }
    return Update(crc, {ascii.data(), used});
}

uint32_t Hash::CRC32(std::span<const uint8_t> bytes) { return Update(InitialCrc(), bytes); }

uint32_t Hash::CRC32(std::istream& stream) {
    std::array<char, 8192> chunk;
    uint32_t crc = InitialCrc();
    while (stream) {
        stream.read(chunk.data(), static_cast<std::streamsize>(chunk.size()));
        crc = Update(crc, chunk.data(), static_cast<std::size_t>(stream.gcount()));
    }
    if (stream.bad()) throw IOException("Hash.CRC32: reading the stream failed");
    return crc;
}

uint32_t Hash::CRC32File(const std::filesystem::path& path) {
    std::string bytes;
    if (const engine::IoResult read = engine::ReadWholeFile(path, bytes, kMaxHashedFileBytes); !read.Ok()) {
        throw IOException("Hash.CRC32File: " + read.message);
    }
    return CRC32(std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
}

bool Hash::CheckFileCRC32(const std::filesystem::path& path, uint32_t crc) {
    uint32_t actual = 0;
    try {
        actual = CRC32File(path);
    } catch (const IOException&) {
        return false;
    }
    if (actual == crc) {
        Log::Debug("File CRC32 OK: " + path.string());
        return true;
    }
    Log::Error("File CRC32 error: " + path.string() + " " + std::to_string(actual) + " VS " +
               std::to_string(crc));
    return false;
}

}  // namespace game
