#pragma once
// Option bit sets of a sync run and of one field.

#include <cstdint>

namespace game {

enum class MetaSyncContextOpts : uint32_t {
    NONE = 0,
    USE_MASK = 1,  // structures are written with their writable field count
};

enum class MetaSyncFieldOpts : uint32_t {
    NONE = 0,
    SKIP_NOT_IN_MASK = 1,  // the field is neither read nor written
    SKIP_OPTIONAL = 2,     // a failed read of the field is tolerated
};

constexpr MetaSyncFieldOpts operator|(MetaSyncFieldOpts a, MetaSyncFieldOpts b) {
    return static_cast<MetaSyncFieldOpts>(static_cast<uint32_t>(a) | static_cast<uint32_t>(b));
}
constexpr MetaSyncFieldOpts operator&(MetaSyncFieldOpts a, MetaSyncFieldOpts b) {
    return static_cast<MetaSyncFieldOpts>(static_cast<uint32_t>(a) & static_cast<uint32_t>(b));
}
constexpr MetaSyncFieldOpts operator~(MetaSyncFieldOpts a) {
    return static_cast<MetaSyncFieldOpts>(~static_cast<uint32_t>(a));
}
constexpr bool HasFlag(MetaSyncFieldOpts set, MetaSyncFieldOpts flag) {
    return (set & flag) != MetaSyncFieldOpts::NONE;
}

constexpr MetaSyncContextOpts operator|(MetaSyncContextOpts a, MetaSyncContextOpts b) {
    return static_cast<MetaSyncContextOpts>(static_cast<uint32_t>(a) | static_cast<uint32_t>(b));
}
constexpr bool HasFlag(MetaSyncContextOpts set, MetaSyncContextOpts flag) {
    return (static_cast<uint32_t>(set) & static_cast<uint32_t>(flag)) != 0;
}

}  // namespace game
