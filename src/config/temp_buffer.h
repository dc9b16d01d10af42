#pragma once
// Scratch memory for decoding config bodies: three byte buffers handed out in turn, each
// grown to the largest size asked of it and then reused, so that resolving entries
// allocates nothing once the buffers have reached the largest body. A buffer stays
// untouched until three further Get calls. Main thread only.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace game {

class TempBuffer {
public:
    TempBuffer() = delete;

    static constexpr std::size_t kInitialSize = 512;

    // The next buffer, at least size bytes long (the whole buffer: it may be longer). An
    // enlarged buffer keeps its contents.
    static std::span<uint8_t> Get(std::size_t size);
    // The largest size handed out so far.
    static std::size_t MaxSize() { return max_size_; }
    // Zero-fills all three buffers.
    static void Cleanup();

private:
    static std::array<std::vector<uint8_t>, 3> buffers_;
    static std::size_t next_;
    static std::size_t max_size_;
};

}  // namespace game
