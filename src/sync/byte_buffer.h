#pragma once
// A growable run of bytes that is only ever appended to: what the MessagePack writer
// writes into. Appending is a bounds check and a copy, without the zero-filling a
// std::vector needs to grow, which is what keeps writing close to the raw packer.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <span>
#include <vector>

namespace game {

class ByteBuffer {
public:
    ByteBuffer() = default;
    ByteBuffer(ByteBuffer&&) noexcept = default;
    ByteBuffer& operator=(ByteBuffer&&) noexcept = default;
    ByteBuffer(const ByteBuffer&) = delete;
    ByteBuffer& operator=(const ByteBuffer&) = delete;

    // Appends count bytes (the stream call msgpack-c's packer makes). Always inline: the
    // packer's counts are constants of one to five bytes, which the copy then becomes.
    [[gnu::always_inline]] void write(const char* bytes, std::size_t count) {
        if (count == 0) return;
        if (capacity_ - size_ < count) Grow(count);
        char8_t* out = data_.get() + size_;
        if (count <= kStoredOneByOne) {
            for (std::size_t i = 0; i < count; ++i) out[i] = static_cast<char8_t>(bytes[i]);
        } else {
            std::memcpy(out, bytes, count);
        }
        size_ += count;
    }
    // Forgets the content and keeps the memory.
    void clear() { size_ = 0; }

    const uint8_t* data() const { return reinterpret_cast<const uint8_t*>(data_.get()); }
    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    std::span<const uint8_t> view() const { return {data(), size_}; }
    std::vector<uint8_t> ToVector() const { return {data(), data() + size_}; }

private:
    // Up to this many bytes (every element header, and the short texts) are stored as
    // char8_t values, one by one. Unlike a char store or a memcpy, such a store cannot change the buffer's or the
    // writer's own counters, so the compiler keeps them in registers from one element to
    // the next instead of reading them back after every byte.
    static constexpr std::size_t kStoredOneByOne = 32;

    void Grow(std::size_t count);

    std::unique_ptr<char8_t[]> data_;
    std::size_t size_ = 0;
    std::size_t capacity_ = 0;
};

}  // namespace game
