#pragma once
// CRC-32 checksums (the standard polynomial, as zlib computes it) of texts, bytes,
// streams and files, and their 28- and 20-bit forms. Config string ids are looked up by
// the CRC-32 of their text, and class ids are the CRC-28 of the class name.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <span>
#include <string_view>

namespace game {

class Hash {
public:
    Hash() = delete;

    // Over the text's ASCII bytes, one per character: the game's texts are UTF-8, and a
    // character outside ASCII counts as one '?' per UTF-16 unit, as an ASCII encoder
    // writes it.
    static uint32_t CRC32(std::string_view text);
    static uint32_t CRC32(std::span<const uint8_t> bytes);
    // The stream from its position to its end; IOException when reading fails.
    static uint32_t CRC32(std::istream& stream);
    // The whole file; IOException when it cannot be read. Only a regular file of at most
    // kMaxHashedFileBytes is read (the largest the game reads, a config bundle).
    static constexpr std::size_t kMaxHashedFileBytes = std::size_t{64} << 20;
    static uint32_t CRC32File(const std::filesystem::path& path);

    static uint32_t CRC28(std::string_view text) { return CRC32(text) & kLow28Bits; }
    static uint32_t CRC28(std::span<const uint8_t> bytes) { return CRC32(bytes) & kLow28Bits; }
    static uint32_t CRC20(std::string_view text) { return CRC32(text) & kLow20Bits; }
    static uint32_t CRC20(std::span<const uint8_t> bytes) { return CRC32(bytes) & kLow20Bits; }

    // Whether the file's CRC-32 is crc; a mismatch is logged as an error, a match at
    // debug level, and a file that cannot be read is false without a message.
    static bool CheckFileCRC32(const std::filesystem::path& path, uint32_t crc);

private:
    static constexpr uint32_t kLow28Bits = 0x0fffffff;
    static constexpr uint32_t kLow20Bits = 0x000fffff;
};

}  // namespace game
