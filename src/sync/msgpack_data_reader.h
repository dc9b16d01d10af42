#pragma once
// The MessagePack reader under the sync engine. It decodes one element at a time from a
// byte span, never building a document tree, and keeps a stack of open containers so
// that a structure with too few elements is detected (DATA_MISSING) and trailing
// elements of a longer one are skipped when it ends.
//
// Accepted: fixnums, (u)int8/16/32, float32/64, nil/true/false, texts as fixraw, raw16
// and raw32, arrays, maps (only skipped). An element of a later family (str8, bin, ext,
// fixext) throws MsgPackFormatException, which a safe sync reports as GENERIC.

#include <msgpuck.h>

#include <cstddef>
#include <cstdint>
#include <limits>
#include <span>
#include <string>
#include <vector>

#include "sync/i_data_reader.h"
#include "sync/msgpack_type.h"
#include "util/game_exception.h"

namespace game {

class MsgPackFormatException : public GameException {
public:
    using GameException::GameException;
};

class MsgPackDataReader final : public IDataReader {
public:
    // The bytes must outlive the reader (or its next reset).
    explicit MsgPackDataReader(std::span<const uint8_t> stream);
    ~MsgPackDataReader() override;
    MsgPackDataReader(const MsgPackDataReader&) = delete;
    MsgPackDataReader& operator=(const MsgPackDataReader&) = delete;

    // Reads from the start of new bytes with no container open.
    void reset(std::span<const uint8_t> stream);
    // Moves to a byte offset (clamped to the end) with no container open.
    void setPos(std::size_t pos);
    std::size_t Position() const { return pos_; }

    // Each read first tries the common case inline: a whole element of the asked-for
    // family in the forms the writer uses, where the open container has room. Anything
    // else (another form, a mismatch, the end of a container or of the data) goes the
    // general way, which gives every error its code.
    [[gnu::always_inline]] MetaIoError ReadI32(int32_t& out) override {
        uint32_t bits = 0;
        if (TakeInteger(bits)) [[likely]] {
            out = static_cast<int32_t>(bits);
            return MetaIoError::NONE;
        }
        return ReadI32InFull(out);
    }
    [[gnu::always_inline]] MetaIoError ReadU32(uint32_t& out) override {
        if (TakeInteger(out)) [[likely]] return MetaIoError::NONE;
        return ReadU32InFull(out);
    }
    MetaIoError ReadFloat(float& out) override {
        if (CanTakeElement()) [[likely]] {
            const char* cursor = Cursor();
            const auto prefix = static_cast<uint8_t>(*cursor);
            if (prefix == 0xca && BytesLeft() >= 5) [[likely]] {
                ++cursor;
                out = mp_load_float(&cursor);
                Took(MsgPackType::Float, cursor);
                return MetaIoError::NONE;
            }
        }
        return ReadFloatInFull(out);
    }
    MetaIoError ReadBool(bool& out) override {
        if (CanTakeElement()) [[likely]] {
            const auto prefix = static_cast<uint8_t>(*Cursor());
            if (prefix == 0xc2 || prefix == 0xc3) [[likely]] {
                out = prefix == 0xc3;
                Took(prefix == 0xc3 ? MsgPackType::True : MsgPackType::False, Cursor() + 1);
                return MetaIoError::NONE;
            }
        }
        return ReadBoolInFull(out);
    }
    MetaIoError ReadString(std::string& out) override {
        if (CanTakeElement()) [[likely]] {
            const char* cursor = Cursor();
            const auto prefix = static_cast<uint8_t>(*cursor);
            // A short text: its length is in the prefix.
            if (prefix >= 0xa0 && prefix <= 0xbf) [[likely]] {
                const std::size_t length = prefix & 0x1fu;
                if (length < BytesLeft()) [[likely]] {
                    out.assign(cursor + 1, length);
                    Took(MsgPackType::FixRaw, cursor + 1 + length);
                    return MetaIoError::NONE;
                }
            }
        }
        return ReadStringInFull(out);
    }
    MetaIoError BeginContainer() override {
        if (CanTakeElement()) [[likely]] {
            const char* cursor = Cursor();
            const auto prefix = static_cast<uint8_t>(*cursor);
            // A short array, and no more elements than bytes after it.
            if (prefix >= 0x90 && prefix <= 0x9f) [[likely]] {
                const uint32_t length = prefix & 0x0fu;
                if (length < BytesLeft()) [[likely]] {
                    last_.type = MsgPackType::FixArray;
                    last_.length = length;
                    ++pos_;
                    EnterContainer(length);
                    return MetaIoError::NONE;
                }
            }
        }
        return BeginContainerInFull();
    }
    MetaIoError GetContainerSize(int32_t& out) override {
        if (!IsArray(last_.type)) [[unlikely]] return Mismatch(last_.type);
        out = static_cast<int32_t>(last_.length);
        return MetaIoError::NONE;
    }
    MetaIoError EndContainer() override {
        // Every element read: nothing to skip.
        if (left_ <= 0 && !enclosing_left_.empty()) [[likely]] {
            LeaveContainer();
            return MetaIoError::NONE;
        }
        return EndContainerInFull();
    }

private:
    // The header of one element; texts and containers are followed by their content.
    struct Element {
        MsgPackType type = MsgPackType::PositiveFixNum;
        uint32_t length = 0;  // bytes of a text, elements of an array, entries of a map
        uint32_t bits = 0;    // 32-bit integers (signed ones sign-extended) and booleans
        double number = 0;    // floats
    };

    // Elements left in the open container after the next one (-1: none left, the next
    // read is past its end); 0 at the top level.
    int64_t ContainerEntriesLeft() const { return enclosing_left_.empty() ? 0 : left_ - 1; }
    // Whether the open container, if any, has an element left.
    bool ContainerPositionValid() const { return left_ > 0; }
    // Counts one element of the open container (nothing that shows at the top level).
    void ContainerPositionMoveNext() { --left_; }
    void EnterContainer(uint32_t length) {
        enclosing_left_.push_back(left_);
        left_ = length;
    }
    // Closes the open container and counts it as one element of its parent.
    void LeaveContainer() {
        left_ = enclosing_left_.back();
        enclosing_left_.pop_back();
        ContainerPositionMoveNext();
    }

    // Whether an element may be read here: the data goes on, and the open container, if
    // any, has one left.
    bool CanTakeElement() const {
        return pos_ < stream_.size() && left_ > 0;
    }
    const char* Cursor() const { return reinterpret_cast<const char*>(stream_.data()) + pos_; }
    // Counts the element of type that ends at end.
    void Took(MsgPackType type, const char* end) {
        last_.type = type;
        pos_ = static_cast<std::size_t>(end - reinterpret_cast<const char*>(stream_.data()));
        ContainerPositionMoveNext();
    }
    // The common case of an integer read: a whole integer of a form up to 32 bits, kept
    // as the general reads keep it (signed forms sign-extended).
    [[gnu::always_inline]] bool TakeInteger(uint32_t& bits) {
        if (!CanTakeElement()) [[unlikely]] return false;
        const char* cursor = Cursor();
        const auto prefix = static_cast<uint8_t>(*cursor);
        if (prefix <= 0x7f) {
            bits = prefix;
            Took(MsgPackType::PositiveFixNum, cursor + 1);
            return true;
        }
        if (prefix >= 0xe0) {
            bits = static_cast<uint32_t>(static_cast<int32_t>(static_cast<int8_t>(prefix)));
            Took(MsgPackType::NegativeFixNum, cursor + 1);
            return true;
        }
        const std::size_t left = BytesLeft();
        ++cursor;
        switch (prefix) {
            case 0xcc:
                if (left < 2) return false;
                bits = mp_load_u8(&cursor);
                break;
            case 0xcd:
                if (left < 3) return false;
                bits = mp_load_u16(&cursor);
                break;
            case 0xce:
                if (left < 5) return false;
                bits = mp_load_u32(&cursor);
                break;
            case 0xd0:
                if (left < 2) return false;
                bits = static_cast<uint32_t>(static_cast<int32_t>(static_cast<int8_t>(mp_load_u8(&cursor))));
                break;
            case 0xd1:
                if (left < 3) return false;
                bits = static_cast<uint32_t>(static_cast<int32_t>(static_cast<int16_t>(mp_load_u16(&cursor))));
                break;
            case 0xd2:
                if (left < 5) return false;
                bits = mp_load_u32(&cursor);
                break;
            default: return false;
        }
        Took(MsgPackTypeOf(prefix), cursor);
        return true;
    }

    MetaIoError ReadI32InFull(int32_t& out);
    MetaIoError ReadU32InFull(uint32_t& out);
    MetaIoError ReadFloatInFull(float& out);
    MetaIoError ReadBoolInFull(bool& out);
    MetaIoError ReadStringInFull(std::string& out);
    MetaIoError BeginContainerInFull();
    MetaIoError EndContainerInFull();
    void SkipField();
    void SkipTrailingFields();
    int32_t nextInt(MetaIoError& err);
    uint32_t nextUint(MetaIoError& err);
    bool nextBool(MetaIoError& err);

    // Reads, counts and checks the next element of an integer or boolean read.
    MetaIoError NextCountedElement();
    // Reads the next element's header into last_; false when the data has ended.
    bool ReadElement();
    // Consumes the bytes of a text (into out when given); false when the data ends first.
    bool ConsumeText(uint32_t length, std::string* out);
    // Consumes what follows e's header: a text's bytes, a container's elements.
    void SkipContent(Element e);
    // Goes back to the start of an element that is left for the next read.
    void Rewind(std::size_t pos);
    void MoveToEnd();
    std::size_t BytesLeft() const { return stream_.size() - pos_; }
    MetaIoError Mismatch(MsgPackType type) const;
    // The mismatch of an integer or boolean read, which consumes the element whole.
    MetaIoError MismatchCounted();

    std::span<const uint8_t> stream_;
    std::size_t pos_ = 0;
    // The open containers: how many elements the innermost one has left, kept apart as
    // every element counts against it, and the counts of the enclosing ones. The top
    // level's count is too large ever to run out, each element taking at least a byte.
    static constexpr int64_t kTopLevelLeft = std::numeric_limits<int64_t>::max();
    int64_t left_ = kTopLevelLeft;
    std::vector<int64_t> enclosing_left_;
    Element last_;
};

}  // namespace game
