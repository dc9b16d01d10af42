#pragma once
// The MessagePack reader under the sync engine. It decodes one element at a time from a
// byte span, never building a document tree, and keeps a stack of open containers so
// that a structure with too few elements is detected (DATA_MISSING) and trailing
// elements of a longer one are skipped when it ends.
//
// Accepted: fixnums, (u)int8/16/32, float32/64, nil/true/false, texts as fixraw, raw16
// and raw32, arrays, maps (only skipped). An element of a later family (str8, bin, ext,
// fixext) throws MsgPackFormatException, which a safe sync reports as GENERIC.

#include <cstddef>
#include <cstdint>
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

    MetaIoError ReadI32(int32_t& out) override;
    MetaIoError ReadU32(uint32_t& out) override;
    MetaIoError ReadFloat(float& out) override;
    MetaIoError ReadBool(bool& out) override;
    MetaIoError ReadString(std::string& out) override;
    MetaIoError BeginContainer() override;
    MetaIoError GetContainerSize(int32_t& out) override;
    MetaIoError EndContainer() override;

private:
    struct ContainerPosition {
        int64_t max;   // element count minus one
        int64_t curr;  // index of the next element
    };
    // The header of one element; texts and containers are followed by their content.
    struct Element {
        MsgPackType type = MsgPackType::PositiveFixNum;
        uint32_t length = 0;  // bytes of a text, elements of an array, entries of a map
        uint32_t bits = 0;    // 32-bit integers (signed ones sign-extended) and booleans
        double number = 0;    // floats
    };

    int64_t ContainerEntriesLeft() const;
    bool ContainerPositionValid() const;
    void ContainerPositionMoveNext();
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
    std::vector<ContainerPosition> stack_;
    Element last_;
};

}  // namespace game
