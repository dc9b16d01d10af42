#include "sync/msgpack_data_reader.h"

#include <algorithm>
#include <cstdio>
#include <limits>

#include "sync/meta.h"

namespace game {

MsgPackDataReader::MsgPackDataReader(std::span<const uint8_t> stream) : stream_(stream) {}

MsgPackDataReader::~MsgPackDataReader() = default;

void MsgPackDataReader::reset(std::span<const uint8_t> stream) {
    stream_ = stream;
    pos_ = 0;
    left_ = kTopLevelLeft;
    enclosing_left_.clear();
    last_ = Element{};
}

void MsgPackDataReader::setPos(std::size_t pos) {
    pos_ = std::min(pos, stream_.size());
    left_ = kTopLevelLeft;
    enclosing_left_.clear();
    last_ = Element{};
}

namespace {

// The integer forms as MsgPuck sorts them: a positive fixnum is an unsigned one.
bool IsUintForm(MsgPackType type) { return IsUnsignedInt(type) || type == MsgPackType::UInt64; }
bool IsIntForm(MsgPackType type) {
    return (IsSignedInt(type) && type != MsgPackType::PositiveFixNum) || type == MsgPackType::Int64;
}

// How many bytes the header of an element of type at cursor lacks before end (0: none).
ptrdiff_t HeaderBytesMissing(MsgPackType type, const char* cursor, const char* end) {
    if (IsUintForm(type)) return mp_check_uint(cursor, end);
    if (IsIntForm(type)) return mp_check_int(cursor, end);
    if (type == MsgPackType::Float) return mp_check_float(cursor, end);
    if (type == MsgPackType::Double) return mp_check_double(cursor, end);
    if (type == MsgPackType::True || type == MsgPackType::False) return mp_check_bool(cursor, end);
    if (type == MsgPackType::Nil) return mp_check_nil(cursor, end);
    if (IsText(type)) return mp_check_strl(cursor, end);
    if (IsArray(type)) return mp_check_array(cursor, end);
    return mp_check_map(cursor, end);
}

}  // namespace

bool MsgPackDataReader::ReadElement() {
    if (pos_ >= stream_.size()) return false;
    const uint8_t prefix = stream_[pos_];
    const MsgPackType type = MsgPackTypeOf(prefix);
    if (type == MsgPackType::Unsupported) {
        char text[96];
        std::snprintf(text, sizeof text,
                      "MsgPackDataReader: unsupported element prefix 0x%02x at byte %zu", prefix,
                      pos_);
        throw MsgPackFormatException(text);
    }
    const char* data = reinterpret_cast<const char*>(stream_.data());
    const char* cursor = data + pos_;
    const char* end = data + stream_.size();
    if (HeaderBytesMissing(type, cursor, end) > 0) {
        // A header cut off by the end of the data.
        MoveToEnd();
        return false;
    }

    // Every form accepted as a value fits 32 bits; wider integers keep their low half and
    // are only ever skipped by the game's own data.
    last_.type = type;
    last_.length = 0;
    last_.bits = 0;
    if (IsUintForm(type)) {
        last_.bits = static_cast<uint32_t>(mp_decode_uint(&cursor));
    } else if (IsIntForm(type)) {
        last_.bits = static_cast<uint32_t>(mp_decode_int(&cursor));
    } else if (type == MsgPackType::Float) {
        last_.number = mp_decode_float(&cursor);
    } else if (type == MsgPackType::Double) {
        last_.number = mp_decode_double(&cursor);
    } else if (type == MsgPackType::True || type == MsgPackType::False) {
        last_.bits = mp_decode_bool(&cursor) ? 1 : 0;
    } else if (type == MsgPackType::Nil) {
        mp_decode_nil(&cursor);
    } else if (IsText(type)) {
        last_.length = mp_decode_strl(&cursor);
    } else if (IsArray(type)) {
        last_.length = mp_decode_array(&cursor);
    } else {
        last_.length = mp_decode_map(&cursor);
    }
    pos_ = static_cast<std::size_t>(cursor - data);
    return true;
}

bool MsgPackDataReader::ConsumeText(uint32_t length, std::string* out) {
    if (length > BytesLeft()) {
        MoveToEnd();
        return false;
    }
    if (length == 0) {
        if (out) out->clear();
        return true;
    }
    if (out) out->assign(reinterpret_cast<const char*>(stream_.data()) + pos_, length);
    pos_ += length;
    return true;
}

void MsgPackDataReader::SkipContent(Element e) {
    // Counting what is still to skip instead of recursing keeps deep or lying data from
    // exhausting the stack; every step consumes input, so the loop ends with the data.
    uint64_t pending = 0;
    for (;;) {
        if (IsText(e.type)) {
            if (!ConsumeText(e.length, nullptr)) return;
        } else if (IsArray(e.type)) {
            pending += e.length;
        } else if (IsMap(e.type)) {
            pending += 2 * static_cast<uint64_t>(e.length);
        }
        if (pending == 0 || !ReadElement()) return;
        --pending;
        e = last_;
    }
}

void MsgPackDataReader::SkipField() {
    if (!ReadElement()) return;
    SkipContent(last_);
}

void MsgPackDataReader::SkipTrailingFields() {
    // Once the data has ended there is nothing left to skip.
    while (ContainerEntriesLeft() >= 0 && pos_ < stream_.size()) {
        SkipField();
        ContainerPositionMoveNext();
    }
}

void MsgPackDataReader::Rewind(std::size_t pos) { pos_ = pos; }

void MsgPackDataReader::MoveToEnd() { pos_ = stream_.size(); }

MetaIoError MsgPackDataReader::Mismatch(MsgPackType type) const {
    Meta::LogWarn("Got type: " + std::string(MsgPackTypeName(type)));
    return MetaIoError::TYPE_DONT_MATCH;
}

MetaIoError MsgPackDataReader::MismatchCounted() {
    // The element is counted, so its content goes too and the next read stays in step.
    const MsgPackType type = last_.type;
    SkipContent(last_);
    return Mismatch(type);
}

MetaIoError MsgPackDataReader::NextCountedElement() {
    if (!ContainerPositionValid()) return MetaIoError::DATA_MISSING;
    if (!ReadElement()) return MetaIoError::FAIL_READ;
    ContainerPositionMoveNext();
    return MetaIoError::NONE;
}

int32_t MsgPackDataReader::nextInt(MetaIoError& err) {
    err = NextCountedElement();
    if (err != MetaIoError::NONE) return 0;
    // Every accepted form fits 32 bits; unsigned ones are reinterpreted as signed.
    if (IsSignedInt(last_.type) || IsUnsignedInt(last_.type)) {
        return static_cast<int32_t>(last_.bits);
    }
    err = MismatchCounted();
    return 0;
}

uint32_t MsgPackDataReader::nextUint(MetaIoError& err) {
    err = NextCountedElement();
    if (err != MetaIoError::NONE) return 0;
    if (IsUnsignedInt(last_.type) || IsSignedInt(last_.type)) {
        return last_.bits;
    }
    err = MismatchCounted();
    return 0;
}

bool MsgPackDataReader::nextBool(MetaIoError& err) {
    err = NextCountedElement();
    if (err != MetaIoError::NONE) return false;
    if (last_.type == MsgPackType::True || last_.type == MsgPackType::False ||
        IsUnsignedInt(last_.type) || IsSignedInt(last_.type)) {
        return last_.bits != 0;
    }
    err = MismatchCounted();
    return false;
}

MetaIoError MsgPackDataReader::ReadI32InFull(int32_t& out) {
    MetaIoError err = MetaIoError::NONE;
    out = nextInt(err);
    return err;
}

MetaIoError MsgPackDataReader::ReadU32InFull(uint32_t& out) {
    MetaIoError err = MetaIoError::NONE;
    out = nextUint(err);
    return err;
}

MetaIoError MsgPackDataReader::ReadBoolInFull(bool& out) {
    MetaIoError err = MetaIoError::NONE;
    out = nextBool(err);
    return err;
}

MetaIoError MsgPackDataReader::ReadFloatInFull(float& out) {
    if (!ContainerPositionValid()) return MetaIoError::DATA_MISSING;
    const std::size_t start = pos_;
    if (!ReadElement()) return MetaIoError::FAIL_READ;
    const MsgPackType type = last_.type;
    if (type == MsgPackType::Float || type == MsgPackType::Double) {
        out = static_cast<float>(last_.number);
    } else if (IsUnsignedInt(type)) {
        out = static_cast<float>(last_.bits);
    } else if (IsSignedInt(type)) {
        out = static_cast<float>(static_cast<int32_t>(last_.bits));
    } else {
        // Not counted: the element stays for the next read.
        Rewind(start);
        return Mismatch(type);
    }
    ContainerPositionMoveNext();
    return MetaIoError::NONE;
}

MetaIoError MsgPackDataReader::ReadStringInFull(std::string& out) {
    if (!ContainerPositionValid()) return MetaIoError::DATA_MISSING;
    const std::size_t start = pos_;
    if (!ReadElement()) return MetaIoError::FAIL_READ;
    if (!IsText(last_.type)) {
        Rewind(start);
        return Mismatch(last_.type);
    }
    // Texts are UTF-8 on the wire and in the game: the bytes are taken as they are.
    if (!ConsumeText(last_.length, &out)) return MetaIoError::FAIL_READ;
    ContainerPositionMoveNext();
    return MetaIoError::NONE;
}

MetaIoError MsgPackDataReader::BeginContainerInFull() {
    if (!ContainerPositionValid()) return MetaIoError::DATA_MISSING;
    const std::size_t start = pos_;
    if (!ReadElement()) return MetaIoError::FAIL_READ;
    if (!IsArray(last_.type)) {
        Rewind(start);
        return Mismatch(last_.type);
    }
    // Every element takes at least one byte: an array claiming more elements than bytes
    // remain cannot be complete, and believing it would let a lying header size lists.
    const auto most = std::min<std::size_t>(BytesLeft(), std::numeric_limits<int32_t>::max());
    if (last_.length > most) {
        last_ = Element{};  // not a container that was entered
        MoveToEnd();
        return MetaIoError::FAIL_READ;
    }
    // The enclosing container counts this one when it ends.
    EnterContainer(last_.length);
    return MetaIoError::NONE;
}

MetaIoError MsgPackDataReader::EndContainerInFull() {
    if (enclosing_left_.empty()) return MetaIoError::ARRAY_STACK_IS_EMPTY;
    SkipTrailingFields();
    LeaveContainer();
    return MetaIoError::NONE;
}

}  // namespace game
