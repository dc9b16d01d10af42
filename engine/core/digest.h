#pragma once
// A running 64-bit FNV-1a hash of plain values: a short fingerprint of a state (a frame
// of the world, say) that two runs can compare.

#include <cstdint>
#include <cstring>
#include <string_view>
#include <type_traits>

namespace engine {

class Digest {
public:
    template <class T>
        requires std::is_trivially_copyable_v<T>
    void Add(const T& value) {
        unsigned char bytes[sizeof(T)];
        std::memcpy(bytes, &value, sizeof(T));
        AddBytes(bytes, sizeof(T));
    }
    void Add(std::string_view text) {
        Add(text.size());
        AddBytes(text.data(), text.size());
    }

    uint64_t value() const { return hash_; }

private:
    void AddBytes(const void* data, size_t size) {
        const auto* bytes = static_cast<const unsigned char*>(data);
        for (size_t i = 0; i < size; ++i) {
            hash_ ^= bytes[i];
            hash_ *= 0x100000001b3ull;
        }
    }

    uint64_t hash_ = 0xcbf29ce484222325ull;
};

}  // namespace engine
