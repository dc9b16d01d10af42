#pragma once
// The MessagePack writer under the sync engine. Elements are appended to a byte buffer in
// the forms of the first MessagePack format (texts as raw elements, never str8; the
// smallest integer form of the value's own signedness, except that 128..255 as a signed
// value is int16). It counts the space left in every open container, and at the top
// level, which takes exactly one value, so that a structure writing more or fewer
// elements than it declared is stopped.

#include <cstdint>
#include <string_view>
#include <vector>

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
    // result is NO_SPACE_LEFT_IN_ARRAY when there was none.
    MetaIoError WriteI32(int32_t value) override;
    MetaIoError WriteU32(uint32_t value) override;
    MetaIoError WriteFloat(float value) override;
    MetaIoError WriteBool(bool value) override;
    MetaIoError WriteString(std::string_view value) override;
    // Throws std::out_of_range for a negative len.
    MetaIoError BeginContainer(int32_t len) override;
    MetaIoError EndContainer() override;

private:
    MetaIoError decSpace();

    ByteBuffer* stream_;
    // The stack of space counters: the innermost one apart, since every element uses it.
    uint32_t space_ = 1;
    std::vector<uint32_t> enclosing_space_;
};

}  // namespace game
