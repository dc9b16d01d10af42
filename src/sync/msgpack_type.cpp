/*
 * Gives each element type a fixed text for the reader's mismatch warning. The texts are string
 * literals, so the returned view stays valid for the whole run and can be kept without copying.
 */
#include "sync/msgpack_type.h"

namespace game {

std::string_view MsgPackTypeName(MsgPackType type) {
    switch (type) {
        case MsgPackType::PositiveFixNum: return "PositiveFixNum";
        case MsgPackType::NegativeFixNum: return "NegativeFixNum";
        case MsgPackType::Nil: return "Nil";
        case MsgPackType::False: return "False";
        case MsgPackType::True: return "True";
        case MsgPackType::Float: return "Float";
        case MsgPackType::Double: return "Double";
        case MsgPackType::UInt8: return "UInt8";
        case MsgPackType::UInt16: return "UInt16";
        case MsgPackType::UInt32: return "UInt32";
        case MsgPackType::UInt64: return "UInt64";
        case MsgPackType::Int8: return "Int8";
        case MsgPackType::Int16: return "Int16";
        case MsgPackType::Int32: return "Int32";
        case MsgPackType::Int64: return "Int64";
        case MsgPackType::Raw16: return "Raw16";
        case MsgPackType::Raw32: return "Raw32";
        case MsgPackType::Array16: return "Array16";
        case MsgPackType::Array32: return "Array32";
        case MsgPackType::Map16: return "Map16";
        case MsgPackType::Map32: return "Map32";
        case MsgPackType::FixRaw: return "FixRaw";
        case MsgPackType::FixArray: return "FixArray";
        case MsgPackType::FixMap: return "FixMap";
        case MsgPackType::Unsupported: return "Unsupported";
    }
    // Reached only by a value that is no enumerator, such as one made by a cast. The switch names
    // every enumerator and has no default, so a compiler with switch warnings on can point out a
    // new type that lacks a name.
    return "Unsupported";
}

}  // namespace game
