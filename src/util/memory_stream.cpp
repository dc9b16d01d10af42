/*
 * Keeps the bytes in a vector whose size is the capacity, with the length and the position as
 * separate counters. The length never exceeds the capacity, while the position may lie anywhere in
 * 0..kMaxLength, even past both. Arguments are checked before any state changes, so a rejected
 * call leaves the stream as it was. Growth goes through GrownCapacity, whether Write or SetLength
 * asks for it.
 */
#include "util/memory_stream.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <string>

#include "util/io_exception.h"

namespace game {
namespace {

void CheckRange(std::int64_t value, std::int64_t min, const char* name) {
    if (value < min || value > MemoryStream::kMaxLength) {
        throw std::out_of_range(std::string(name) + ": " + std::to_string(value) + " is outside " +
                                std::to_string(min) + ".." + std::to_string(MemoryStream::kMaxLength));
    }
}

}  // namespace

MemoryStream::MemoryStream(std::int64_t capacity) {
    CheckRange(capacity, 0, "capacity");
    buffer_.resize(static_cast<std::size_t>(capacity));
}

void MemoryStream::SetPosition(std::int64_t value) {
    CheckRange(value, 0, "value");
    position_ = value;
}

void MemoryStream::SetCapacity(std::int64_t value) {
    // The length as lower bound guarantees that the copy below fits into the new buffer.
    CheckRange(value, length_, "value");
    if (value == Capacity()) return;
    std::vector<std::uint8_t> resized(static_cast<std::size_t>(value));
    std::copy_n(buffer_.begin(), length_, resized.begin());
    // The storage is replaced even when shrinking, so spans taken from GetBuffer earlier no longer
    // hold.
    buffer_.swap(resized);
}

void MemoryStream::SetLength(std::int64_t value) {
    CheckRange(value, 0, "value");
    EnsureCapacity(value);
    // Old bytes can remain past the length: after writing 10 bytes, SetLength(4) and then
    // SetLength(8) must zero bytes 4 to 7, or the old ones would reappear.
    if (value > length_) std::fill(buffer_.begin() + length_, buffer_.begin() + value, std::uint8_t{0});
    length_ = value;
    position_ = std::min(position_, value);
}

std::int64_t MemoryStream::Read(std::span<std::uint8_t> buffer) {
    // A position past the end would give a negative count: length 10 and position 12 make -2,
    // raised to 0.
    const std::int64_t available = std::max<std::int64_t>(0, length_ - position_);
    const std::int64_t count = std::min(available, static_cast<std::int64_t>(buffer.size()));
    if (count == 0) return 0;
    std::memcpy(buffer.data(), buffer_.data() + position_, static_cast<std::size_t>(count));
    position_ += count;
    return count;
}

void MemoryStream::Write(std::span<const std::uint8_t> bytes) {
    // An empty write changes nothing, so it does not extend the stream even when the position is
    // past the end.
    if (bytes.empty()) return;
    const auto size = static_cast<std::int64_t>(bytes.size());
    if (size > kMaxLength - position_) {
        throw IOException("MemoryStream: writing " + std::to_string(size) + " bytes at " +
                          std::to_string(position_) + " passes the largest length");
    }
    const std::int64_t end = position_ + size;
    if (end > Capacity()) {
        // Built aside, so that bytes taken from this stream's own buffer stay readable.
        std::vector<std::uint8_t> grown(static_cast<std::size_t>(GrownCapacity(end)));
        // The new vector starts out zeroed, so a gap between the length and the position needs no
        // fill on this branch.
        std::copy_n(buffer_.begin(), length_, grown.begin());
        std::memcpy(grown.data() + position_, bytes.data(), bytes.size());
        buffer_.swap(grown);
    } else {
        // Here the buffer is reused and the gap may hold bytes from before a truncation, so it is
        // zeroed explicitly.
        if (position_ > length_) std::fill(buffer_.begin() + length_, buffer_.begin() + position_, std::uint8_t{0});
        std::memmove(buffer_.data() + position_, bytes.data(), bytes.size());
    }
    length_ = std::max(length_, end);
    position_ = end;
}

// With length 10, an offset of -4 from End gives position 6. Moving past the end changes neither
// length nor capacity; only a later write does.
std::int64_t MemoryStream::Seek(std::int64_t offset, SeekOrigin origin) {
    std::int64_t base = 0;
    switch (origin) {
        case SeekOrigin::Begin: base = 0; break;
        case SeekOrigin::Current: base = position_; break;
        case SeekOrigin::End: base = length_; break;
    }
    // Both sides are bounded, so checking against them first keeps the sum from overflowing.
    if (offset < -base || offset > kMaxLength - base) {
        throw std::out_of_range("offset: " + std::to_string(offset) + " moves outside 0.." +
                                std::to_string(kMaxLength));
    }
    position_ = base + offset;
    return position_;
}

std::vector<std::uint8_t> MemoryStream::ToArray() const {
    return {buffer_.begin(), buffer_.begin() + length_};
}

void MemoryStream::EnsureCapacity(std::int64_t needed) {
    if (needed > Capacity()) SetCapacity(GrownCapacity(needed));
}

// A need of 10 from capacity 0 gives 256, and 300 from 256 gives 512. Callers pass at most
// kMaxLength, so the cap never returns less than needed, and the doubling is done in 64 bits and
// cannot overflow.
std::int64_t MemoryStream::GrownCapacity(std::int64_t needed) const {
    // Doubling keeps a run of small writes linear; 256 bytes spare the first few steps.
    return std::min(kMaxLength, std::max({needed, std::int64_t{256}, Capacity() * 2}));
}

}  // namespace game
