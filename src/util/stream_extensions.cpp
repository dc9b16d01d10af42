/*
 * Moves bytes between streams either through a fixed-size chunk or, when the amount left in the
 * source is known, straight into the memory stream's buffer. Sources are checked for failure
 * before the copy, and FinishReading then tells a plain end from a broken stream. Bytes delivered
 * before a failure are not taken back.
 */
#include "util/stream_extensions.h"

#include <algorithm>
#include <array>
#include <istream>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>

#include "util/io_exception.h"

namespace game {
namespace {

// Without this check a failed source would give no bytes and then have its state cleared by
// FinishReading, so the failure would pass for an empty copy.
void CheckReadable(const std::istream& src) {
    if (src.fail()) throw IOException("CopyToEx: the source stream is in a failed state");
}

// Reaching the end is how every copy ends, not an error; a broken stream is.
void FinishReading(std::istream& src) {
    if (src.bad()) throw IOException("CopyToEx: reading the source stream failed");
    src.clear();
}

void WriteAll(std::ostream& dst, const char* data, std::streamsize count) {
    dst.write(data, count);
    if (!dst) throw IOException("CopyToEx: writing to the destination stream failed");
}

template <typename Write>
std::int64_t CopyInChunks(std::istream& src, Write write) {
    std::array<char, kCopyChunkSize> chunk{};
    std::int64_t total = 0;
    while (src) {
        src.read(chunk.data(), static_cast<std::streamsize>(chunk.size()));
        // A short last read sets the fail state yet still delivers bytes, so the count decides and
        // not the state. 10000 bytes arrive as 8192 and then 1808.
        const std::streamsize count = src.gcount();
        if (count > 0) {
            write(chunk.data(), count);
            total += count;
        }
    }
    FinishReading(src);
    return total;
}

// The bytes from src's position to its end, when src can seek; it is left where it was.
std::optional<std::int64_t> RemainingBytes(std::istream& src) {
    const std::streampos start = src.tellg();
    if (start == std::streampos(-1)) return std::nullopt;
    src.seekg(0, std::ios::end);
    const std::streampos end = src.tellg();
    // A failed seek or an end-of-file state would block the way back to start, so the state is
    // cleared first.
    src.clear();
    src.seekg(start);
    if (end == std::streampos(-1) || !src) {
        // Clearing again lets the caller fall back to copying in chunks.
        src.clear();
        return std::nullopt;
    }
    return static_cast<std::int64_t>(end - start);
}

std::span<const std::uint8_t> AsBytes(const char* data, std::streamsize count) {
    return {reinterpret_cast<const std::uint8_t*>(data), static_cast<std::size_t>(count)};
}

}  // namespace

std::int64_t CopyToEx(std::istream& src, std::ostream& dst) {
    CheckReadable(src);
    return CopyInChunks(src, [&dst](const char* data, std::streamsize count) { WriteAll(dst, data, count); });
}

std::int64_t CopyToEx(std::istream& src, MemoryStream& dst) {
    CheckReadable(src);
    const std::optional<std::int64_t> remaining = RemainingBytes(src);
    if (!remaining) {
        return CopyInChunks(src, [&dst](const char* data, std::streamsize count) { dst.Write(AsBytes(data, count)); });
    }
    // The count is negative when the source stands past its end; there is nothing to read then
    // either.
    if (*remaining <= 0) {
        FinishReading(src);
        return 0;
    }
    const std::int64_t start = dst.Position();
    const std::int64_t old_length = dst.Length();
    // Checked before dst is touched, and by subtraction so that the sum cannot pass the limit.
    if (*remaining > MemoryStream::kMaxLength - start) {
        throw IOException("CopyToEx: " + std::to_string(*remaining) + " bytes do not fit in a memory stream");
    }
    // Taking the larger length keeps bytes behind the copied range: start 2, 10 bytes and an old
    // length of 100 stay at 100. SetLength also zeros any gap before start.
    dst.SetLength(std::max(old_length, start + *remaining));
    // The buffer pointer must be fetched after SetLength, which may have replaced the storage.
    src.read(reinterpret_cast<char*>(dst.GetBuffer().data() + start), static_cast<std::streamsize>(*remaining));
    const std::int64_t count = src.gcount();
    // A source that ended early (a file cut meanwhile) leaves no unread zeros behind.
    if (count < *remaining) dst.SetLength(std::max(old_length, start + count));
    // Set before FinishReading, so that if it throws, the position still stands behind the bytes
    // that arrived.
    dst.SetPosition(start + count);
    FinishReading(src);
    return count;
}

std::int64_t CopyToEx(MemoryStream& src, std::ostream& dst) {
    const std::int64_t start = src.Position();
    const std::int64_t count = std::max<std::int64_t>(0, src.Length() - start);
    if (count > 0) {
        WriteAll(dst, reinterpret_cast<const char*>(src.GetBuffer().data() + start), count);
        // Moved only after the write succeeded; if WriteAll throws, src keeps its position.
        src.SetPosition(start + count);
    }
    return count;
}

void SetData(MemoryStream& stream, std::span<const std::uint8_t> bytes, std::int64_t offset,
             std::int64_t length) {
    const auto size = static_cast<std::int64_t>(bytes.size());
    if (offset < 0 || offset > size) {
        throw std::out_of_range("offset: " + std::to_string(offset) + " is outside 0.." + std::to_string(size));
    }
    // Compared with the room left, so offset + length is never formed and cannot overflow. Size 10
    // and offset 4 allow a length up to 6.
    if (length < 0 || length > size - offset) {
        throw std::out_of_range("length: " + std::to_string(length) + " passes the end of " +
                                std::to_string(size) + " bytes from offset " + std::to_string(offset));
    }
    // Emptied first, then written at 0: bytes taken from the stream's own buffer move safely.
    stream.SetLength(0);
    // SetLength(0) has also pulled the position back to 0, so this write starts at the beginning.
    stream.Write(bytes.subspan(static_cast<std::size_t>(offset), static_cast<std::size_t>(length)));
    stream.SetPosition(0);
}

}  // namespace game
