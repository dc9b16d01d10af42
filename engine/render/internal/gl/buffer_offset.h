#pragma once
// GL takes offsets into a bound buffer as pointers.

#include <cstddef>
#include <cstdint>

namespace engine {

inline const void* BufferOffset(size_t bytes) { return reinterpret_cast<const void*>(static_cast<uintptr_t>(bytes)); }

}  // namespace engine
