/*
 * Moves the buffer's content to larger memory when an append does not fit.
 */
#include "sync/byte_buffer.h"

#include <algorithm>

namespace game {

void ByteBuffer::Grow(std::size_t count) {
    constexpr std::size_t kFirstCapacity = 256;
    // With 256 bytes full and 300 more to come, this gives max(256, 556, 512) = 556.
    const std::size_t capacity = std::max({kFirstCapacity, size_ + count, capacity_ * 2});
    auto grown = std::make_unique_for_overwrite<char8_t[]>(capacity);
    if (size_ != 0) std::memcpy(grown.get(), data_.get(), size_);
    data_ = std::move(grown);
    capacity_ = capacity;
}

}  // namespace game
