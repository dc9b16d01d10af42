#pragma once
// The MessagePack writer under the sync engine. Elements are appended to a byte buffer in
// the forms of the first MessagePack format (texts as raw elements, never str8; the
// smallest integer form of the value's own signedness, except that 128..255 as a signed
// value is int16). It counts the space left in every open container, and at the top
// level, which takes exactly one value, so that a structure writing more or fewer
// elements than it declared is stopped.

#include <bit>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

#include <msgpack/pack.hpp>

#include "sync/byte_buffer.h"
#include "sync/i_data_writer.h"

namespace game {

class MsgPackDataWriter final : public IDataWriter {
public:
    // Appends to stream, which must outlive the writer (or its next reset).
    explicit MsgPackDataWriter(ByteBuffer& stream);

    // Appends to stream from now on, with only the top level's one value of space.
    void reset(ByteBuffer& stream);

    // Each write puts its element in the stream, then takes one place of space; the
    // result is NO_SPACE_LEFT_IN_ARRAY when there was none. Inline: the structures'
    // MessagePack path calls them directly, once per element.
    MetaIoError WriteI32(int32_t value) override { PutI32(value); return decSpace(); }
    MetaIoError WriteU32(uint32_t value) override { PutU32(value); return decSpace(); }
    MetaIoError WriteFloat(float value) override { PutFloat(value); return decSpace(); }
    MetaIoError WriteBool(bool value) override { PutBool(value); return decSpace(); }
    MetaIoError WriteString(std::string_view value) override {
        PutString(value);
        return decSpace();
    }
    // A container of exactly len elements that the caller puts next with the Put calls
    // below, none of which takes space: the whole container's space is taken at once.
    // For a list the engine writes from its own count, which cannot run over.
    MetaIoError BeginFilledContainer(int32_t len) {
        const MetaIoError err = BeginContainer(len);
        if (err == MetaIoError::NONE) space_ = 0;
        return err;
    }

    // One element, without taking space (see BeginFilledContainer).
    [[gnu::always_inline]] void PutI32(int32_t value) {
        Packer packer(*stream_);
        if (value >= -128 && value <= 127) {
            // Fixnum for -32..127, int8 below.
            packer.pack_int8(static_cast<int8_t>(value));
        } else if (value >= -32768 && value <= 32767) {
            packer.pack_fix_int16(static_cast<int16_t>(value));
        } else {
            packer.pack_fix_int32(value);
        }
    }
    [[gnu::always_inline]] void PutU32(uint32_t value) {
        Packer packer(*stream_);
        if (value <= 255) {
            // Fixnum below 128, uint8 above.
            packer.pack_uint8(static_cast<uint8_t>(value));
        } else if (value <= 65535) {
            packer.pack_fix_uint16(static_cast<uint16_t>(value));
        } else {
            packer.pack_fix_uint32(value);
        }
    }
    [[gnu::always_inline]] void PutFloat(float value) {
        // msgpack-c's pack_float writes a float with an integral value as an integer, as
        // wide as int64, which is not a float32 and which the reader refuses: the float32
        // element is put together here as the packer puts its own: the prefix, then the
        // bits big-endian as one value.
        uint32_t bits = std::bit_cast<uint32_t>(value);
        if constexpr (std::endian::native == std::endian::little) bits = __builtin_bswap32(bits);
        char element[5];
        element[0] = static_cast<char>(0xca);
        std::memcpy(element + 1, &bits, sizeof bits);
        stream_->write(element, sizeof element);
    }
    [[gnu::always_inline]] void PutBool(bool value) {
        Packer packer(*stream_);
        if (value) {
            packer.pack_true();
        } else {
            packer.pack_false();
        }
    }
    [[gnu::always_inline]] void PutString(std::string_view value) {
        const auto size = static_cast<uint32_t>(value.size());
        Packer packer(*stream_);
        packer.pack_v4raw(size);
        packer.pack_v4raw_body(value.data(), size);
    }
    // Throws std::out_of_range for a negative len.
    MetaIoError BeginContainer(int32_t len) override {
        if (len < 0) [[unlikely]] ThrowNegativeLength();
        const MetaIoError err = decSpace();
        if (err != MetaIoError::NONE) return err;
        enclosing_space_.push_back(space_);
        space_ = static_cast<uint32_t>(len);
        Packer(*stream_).pack_array(static_cast<uint32_t>(len));
        return MetaIoError::NONE;
    }
    MetaIoError EndContainer() override {
        // Only the top level's counter is left: no container is open.
        if (enclosing_space_.empty()) return MetaIoError::ARRAY_STACK_IS_EMPTY;
        const uint32_t left = space_;
        space_ = enclosing_space_.back();
        enclosing_space_.pop_back();
        return left != 0 ? MetaIoError::HAS_LEFT_SPACE : MetaIoError::NONE;
    }

private:
    // msgpack-c's packer only refers to its stream, so one is made for every element. Its
    // first API is named: this header is compiled with whatever API version a program picks.
    using Packer = msgpack::v1::packer<ByteBuffer>;

    MetaIoError decSpace() {
        if (space_ == 0) [[unlikely]] return MetaIoError::NO_SPACE_LEFT_IN_ARRAY;
        --space_;
        return MetaIoError::NONE;
    }
    [[noreturn]] static void ThrowNegativeLength();

    ByteBuffer* stream_;
    // The stack of space counters: the innermost one apart, since every element uses it.
    uint32_t space_ = 1;
    std::vector<uint32_t> enclosing_space_;
};

}  // namespace game
