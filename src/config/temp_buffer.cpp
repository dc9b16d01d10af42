/*
 * Hands out static buffers in rotation, so a caller can read from one while it fills the next.
 */
#include "config/temp_buffer.h"

#include <algorithm>

namespace game {

std::array<std::vector<uint8_t>, 3> TempBuffer::buffers_ = {std::vector<uint8_t>(kInitialSize),
                                                            std::vector<uint8_t>(kInitialSize),
                                                            std::vector<uint8_t>(kInitialSize)};
std::size_t TempBuffer::next_ = 0;
std::size_t TempBuffer::max_size_ = 0;

std::span<uint8_t> TempBuffer::Get(std::size_t size) {
    std::vector<uint8_t>& buffer = buffers_[next_];
    next_ = (next_ + 1) % buffers_.size();
    // Growing may move the storage, which invalidates older spans of this buffer.
    if (buffer.size() < size) buffer.resize(size);
    max_size_ = std::max(max_size_, size);
    return buffer;
}

// Sizes, the rotation and the recorded maximum stay as they are.
void TempBuffer::Cleanup() {
    for (std::vector<uint8_t>& buffer : buffers_)
        std::fill(buffer.begin(), buffer.end(), uint8_t{0});
}

}  // namespace game
