/*
 * Binds the writer to its buffer and holds the throw that BeginContainer calls.
 */
#include "sync/msgpack_data_writer.h"

#include <stdexcept>

namespace game {

MsgPackDataWriter::MsgPackDataWriter(ByteBuffer& stream) : stream_(&stream) {}

void MsgPackDataWriter::reset(ByteBuffer& stream) {
    stream_ = &stream;
    space_ = 1;
    // Forgets containers still open from an unfinished structure.
    enclosing_space_.clear();
}

void MsgPackDataWriter::ThrowNegativeLength() {
    throw std::out_of_range("MsgPackDataWriter.BeginContainer: len is negative");
}

}  // namespace game
