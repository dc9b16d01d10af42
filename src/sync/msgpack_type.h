/*
 * Turns a prefix byte into an element type through a 256-entry table that is filled at compile
 * time, so classifying an element costs one lookup. The predicates then group types into families,
 * by which the reader decides whether a value fits the request and what content follows the
 * header. Nil, the booleans, the floats and the 64-bit integers belong to no family, so the
 * integer reads refuse them.
 */
#pragma once
// Element types of the first MessagePack format (texts are raw elements), told apart by
// their prefix byte. The names are those the reader logs for an element it did not expect.

#include <array>
#include <cstdint>
#include <string_view>

namespace game {

enum class MsgPackType : uint8_t {
    PositiveFixNum, NegativeFixNum, Nil, False, True, Float, Double,
    UInt8, UInt16, UInt32, UInt64, Int8, Int16, Int32, Int64,
    Raw16, Raw32, Array16, Array32, Map16, Map32, FixRaw, FixArray, FixMap,
    // A family of the later format (str8, bin, ext, fixext) or the unused byte 0xc1.
    Unsupported,
};

namespace msgpack_type_detail {

// The upper bounds are tested in rising order, so each test relies on the ones before it: 0x93
// fails 0x7f and 0x8f, passes 0x9f and is a FixArray. Testing 0xe0 before the switch leaves it
// only 0xc0 to 0xdf.
constexpr MsgPackType Classify(unsigned prefix) {
    if (prefix <= 0x7f) return MsgPackType::PositiveFixNum;
    if (prefix <= 0x8f) return MsgPackType::FixMap;
    if (prefix <= 0x9f) return MsgPackType::FixArray;
    if (prefix <= 0xbf) return MsgPackType::FixRaw;
    if (prefix >= 0xe0) return MsgPackType::NegativeFixNum;
    switch (prefix) {
        case 0xc0: return MsgPackType::Nil;
        case 0xc2: return MsgPackType::False;
        case 0xc3: return MsgPackType::True;
        case 0xca: return MsgPackType::Float;
        case 0xcb: return MsgPackType::Double;
        case 0xcc: return MsgPackType::UInt8;
        case 0xcd: return MsgPackType::UInt16;
        case 0xce: return MsgPackType::UInt32;
        case 0xcf: return MsgPackType::UInt64;
        case 0xd0: return MsgPackType::Int8;
        case 0xd1: return MsgPackType::Int16;
        case 0xd2: return MsgPackType::Int32;
        case 0xd3: return MsgPackType::Int64;
        case 0xda: return MsgPackType::Raw16;
        case 0xdb: return MsgPackType::Raw32;
        case 0xdc: return MsgPackType::Array16;
        case 0xdd: return MsgPackType::Array32;
        case 0xde: return MsgPackType::Map16;
        case 0xdf: return MsgPackType::Map32;
        // Takes 0xc1, 0xc4 to 0xc9 and 0xd4 to 0xd9.
        default: return MsgPackType::Unsupported;
    }
}

constexpr std::array<MsgPackType, 256> MakeTable() {
    std::array<MsgPackType, 256> table{};
    // The counter is wider than a byte: a uint8_t would wrap from 255 to 0 and the loop would
    // never end.
    for (unsigned prefix = 0; prefix < 256; ++prefix) table[prefix] = Classify(prefix);
    return table;
}

inline constexpr std::array<MsgPackType, 256> kTypeOfPrefix = MakeTable();

}  // namespace msgpack_type_detail

constexpr MsgPackType MsgPackTypeOf(uint8_t prefix) {
    return msgpack_type_detail::kTypeOfPrefix[prefix];
}

std::string_view MsgPackTypeName(MsgPackType type);

// PositiveFixNum is in both integer families, since 0x05 is a valid signed and unsigned value.
// UInt64 is left out because the reader keeps integers in 32 bits.
constexpr bool IsUnsignedInt(MsgPackType t) {
    return t == MsgPackType::PositiveFixNum || t == MsgPackType::UInt8 ||
           t == MsgPackType::UInt16 || t == MsgPackType::UInt32;
}
constexpr bool IsSignedInt(MsgPackType t) {
    return t == MsgPackType::PositiveFixNum || t == MsgPackType::NegativeFixNum ||
           t == MsgPackType::Int8 || t == MsgPackType::Int16 || t == MsgPackType::Int32;
}
constexpr bool IsText(MsgPackType t) {
    return t == MsgPackType::FixRaw || t == MsgPackType::Raw16 || t == MsgPackType::Raw32;
}
constexpr bool IsArray(MsgPackType t) {
    return t == MsgPackType::FixArray || t == MsgPackType::Array16 || t == MsgPackType::Array32;
}
// A map's length counts entries, so a header of 3 is followed by 6 elements, keys and values.
constexpr bool IsMap(MsgPackType t) {
    return t == MsgPackType::FixMap || t == MsgPackType::Map16 || t == MsgPackType::Map32;
}

}  // namespace game
