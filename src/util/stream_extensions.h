#pragma once
// Copying between standard streams and memory streams, as the save files are written
// and read. A source stream is read from its position to its end and left readable (its
// end-of-file state cleared); a failed read or write throws IOException.

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <span>

#include "util/memory_stream.h"

namespace game {

inline constexpr std::size_t kCopyChunkSize = 8192;

// Copies in chunks of at most kCopyChunkSize bytes; returns the byte count.
std::int64_t CopyToEx(std::istream& src, std::ostream& dst);
// From a seekable src, grows dst once to hold the rest of src and reads straight into
// its buffer at its position; from any other src, copies in chunks. Returns the count.
std::int64_t CopyToEx(std::istream& src, MemoryStream& dst);
// Writes src's bytes from its position to its end in one call and moves src to its end.
std::int64_t CopyToEx(MemoryStream& src, std::ostream& dst);

// Makes stream hold exactly bytes[offset, offset + length), at position 0. Throws
// std::out_of_range when that range does not lie inside bytes.
void SetData(MemoryStream& stream, std::span<const std::uint8_t> bytes, std::int64_t offset,
             std::int64_t length);

}  // namespace game
