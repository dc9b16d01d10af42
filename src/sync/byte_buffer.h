#pragma once
// A growable run of bytes that is only ever appended to: what the MessagePack writer
// writes into. Appending is a bounds check and a copy, without the zero-filling a
// std::vector needs to grow, which is what keeps writing close to the raw packer.

#include <bit>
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

    // Appends count bytes (the stream call msgpack-c's packer makes).
    [[gnu::always_inline]] void write(const char* bytes, std::size_t count) {
        if (count == 0) return;
        if (capacity_ - size_ < count) Grow(count);
        Append(bytes, count);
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
    // char8_t values, one by one. Unlike a char store or a memcpy, such a store cannot
    // change the buffer's or the writer's own counters, so the compiler keeps them in
    // registers from one element to the next instead of reading them back after every byte.
    static constexpr std::size_t kStoredOneByOne = 32;

    void Grow(std::size_t count);

    // Always inline: the packer's counts are constants, which the copy then becomes.
    [[gnu::always_inline]] void Append(const char* bytes, std::size_t count) {
        char8_t* out = data_.get() + size_;
        if (__builtin_constant_p(count)) {
            // The packer builds an element on its stack as a prefix byte and a big-endian
            // value of 1, 2 or 4 bytes (the writer uses no 64-bit form). Copied as those
            // same two pieces, each load meets the one store that wrote it, so the
            // compiler drops the stack copy; any other grouping (a 4-byte load over the
            // prefix and part of the value) stalls the CPU until both stores have landed.
            switch (count) {
                case 1: out[0] = static_cast<char8_t>(bytes[0]); break;
                case 2: CopyPrefixed<uint8_t>(out, bytes); break;
                case 3: CopyPrefixed<uint16_t>(out, bytes); break;
                case 5: CopyPrefixed<uint32_t>(out, bytes); break;
                default: CopyBytes(out, bytes, count);
            }
        } else {
            CopyBytes(out, bytes, count);
        }
        size_ += count;
    }

    [[gnu::always_inline]] static void CopyBytes(char8_t* out, const char* bytes, std::size_t count) {
        if (count <= kStoredOneByOne) {
            for (std::size_t i = 0; i < count; ++i) out[i] = static_cast<char8_t>(bytes[i]);
        } else {
            std::memcpy(out, bytes, count);
        }
    }
    // A prefix byte, then sizeof(Value) bytes loaded as one Value and stored as char8_t
    // values in the same order (which the compiler merges into one store).
    template <class Value>
    [[gnu::always_inline]] static void CopyPrefixed(char8_t* out, const char* bytes) {
        out[0] = static_cast<char8_t>(bytes[0]);
        Value value;
        std::memcpy(&value, bytes + 1, sizeof value);
        for (std::size_t i = 0; i < sizeof value; ++i) {
            const std::size_t shift =
                8 * (std::endian::native == std::endian::little ? i : sizeof value - 1 - i);
            out[1 + i] = static_cast<char8_t>(value >> shift);
        }
    }

    std::unique_ptr<char8_t[]> data_;
    std::size_t size_ = 0;
    std::size_t capacity_ = 0;
};

}  // namespace game
