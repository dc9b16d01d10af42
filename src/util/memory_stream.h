#pragma once
// A growable in-memory byte stream: the bytes up to Length, a read/write position that
// may stand past the end (writing there fills the gap with zeros), and direct access to
// the whole buffer, Capacity bytes long. At most 2^31 - 1 bytes, like the files it
// stands in for.

#include <cstdint>
#include <span>
#include <vector>

namespace game {

enum class SeekOrigin { Begin, Current, End };

class MemoryStream {
public:
    static constexpr std::int64_t kMaxLength = 0x7fffffff;

    MemoryStream() = default;
    // Throws std::out_of_range for a negative or too large capacity.
    explicit MemoryStream(std::int64_t capacity);

    std::int64_t Length() const { return length_; }
    std::int64_t Position() const { return position_; }
    std::int64_t Capacity() const { return static_cast<std::int64_t>(buffer_.size()); }

    // Each throws std::out_of_range for a value outside 0..kMaxLength; a capacity
    // may not drop below the length.
    void SetPosition(std::int64_t value);
    void SetCapacity(std::int64_t value);
    // Truncates or extends with zeros; a position past the new end moves back to it.
    void SetLength(std::int64_t value);

    // Copies up to buffer.size() bytes from the position on; returns how many.
    std::int64_t Read(std::span<std::uint8_t> buffer);
    // Writes at the position, growing as needed. Throws IOException past kMaxLength.
    void Write(std::span<const std::uint8_t> bytes);
    // Returns the new position; throws std::out_of_range before the start or past kMaxLength.
    std::int64_t Seek(std::int64_t offset, SeekOrigin origin);

    // The whole buffer (Capacity bytes), valid until the stream grows.
    std::span<std::uint8_t> GetBuffer() { return buffer_; }
    std::span<const std::uint8_t> GetBuffer() const { return buffer_; }
    // A copy of the bytes up to Length.
    std::vector<std::uint8_t> ToArray() const;

private:
    void EnsureCapacity(std::int64_t needed);
    std::int64_t GrownCapacity(std::int64_t needed) const;

    // Its size is the capacity; the bytes past length_ carry no meaning.
    std::vector<std::uint8_t> buffer_;
    std::int64_t length_ = 0;
    std::int64_t position_ = 0;
};

}  // namespace game
