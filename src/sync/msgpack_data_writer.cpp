#include "sync/msgpack_data_writer.h"

#include <bit>
#include <stdexcept>

#include <msgpack/pack.hpp>

namespace game {

// msgpack-c's packer only refers to its stream, so one is made for every element.
using Packer = msgpack::packer<ByteBuffer>;

MsgPackDataWriter::MsgPackDataWriter(ByteBuffer& stream) : stream_(&stream) {}

void MsgPackDataWriter::reset(ByteBuffer& stream) {
    stream_ = &stream;
    space_ = 1;
    enclosing_space_.clear();
}

MetaIoError MsgPackDataWriter::decSpace() {
    if (space_ == 0) return MetaIoError::NO_SPACE_LEFT_IN_ARRAY;
    --space_;
    return MetaIoError::NONE;
}

MetaIoError MsgPackDataWriter::WriteI32(int32_t value) {
    Packer packer(*stream_);
    if (value >= -128 && value <= 127) {
        // Fixnum for -32..127, int8 below.
        packer.pack_int8(static_cast<int8_t>(value));
    } else if (value >= -32768 && value <= 32767) {
        packer.pack_fix_int16(static_cast<int16_t>(value));
    } else {
        packer.pack_fix_int32(value);
    }
    return decSpace();
}

MetaIoError MsgPackDataWriter::WriteU32(uint32_t value) {
    Packer packer(*stream_);
    if (value <= 255) {
        // Fixnum below 128, uint8 above.
        packer.pack_uint8(static_cast<uint8_t>(value));
    } else if (value <= 65535) {
        packer.pack_fix_uint16(static_cast<uint16_t>(value));
    } else {
        packer.pack_fix_uint32(value);
    }
    return decSpace();
}

MetaIoError MsgPackDataWriter::WriteFloat(float value) {
    // msgpack-c's pack_float writes a float with an integral value as an integer, as
    // wide as int64, which is not a float32 and which the reader refuses: the float32
    // element is put together here: the prefix, then the bits big-endian.
    const auto bits = std::bit_cast<uint32_t>(value);
    const char element[5] = {static_cast<char>(0xca), static_cast<char>(bits >> 24),
                             static_cast<char>(bits >> 16), static_cast<char>(bits >> 8),
                             static_cast<char>(bits)};
    stream_->write(element, sizeof element);
    return decSpace();
}

MetaIoError MsgPackDataWriter::WriteBool(bool value) {
    Packer packer(*stream_);
    if (value) {
        packer.pack_true();
    } else {
        packer.pack_false();
    }
    return decSpace();
}

MetaIoError MsgPackDataWriter::WriteString(std::string_view value) {
    const auto size = static_cast<uint32_t>(value.size());
    Packer packer(*stream_);
    packer.pack_v4raw(size);
    packer.pack_v4raw_body(value.data(), size);
    return decSpace();
}

MetaIoError MsgPackDataWriter::BeginContainer(int32_t len) {
    if (len < 0) throw std::out_of_range("MsgPackDataWriter.BeginContainer: len is negative");
    const MetaIoError err = decSpace();
    if (err != MetaIoError::NONE) return err;
    enclosing_space_.push_back(space_);
    space_ = static_cast<uint32_t>(len);
    Packer(*stream_).pack_array(static_cast<uint32_t>(len));
    return MetaIoError::NONE;
}

MetaIoError MsgPackDataWriter::EndContainer() {
    // Only the top level's counter is left: no container is open.
    if (enclosing_space_.empty()) return MetaIoError::ARRAY_STACK_IS_EMPTY;
    const uint32_t left = space_;
    space_ = enclosing_space_.back();
    enclosing_space_.pop_back();
    return left != 0 ? MetaIoError::HAS_LEFT_SPACE : MetaIoError::NONE;
}

}  // namespace game
