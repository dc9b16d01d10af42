/*
 * Checks the MessagePack reader against hand-written byte sequences. Tables of bytes and expected
 * results are run through a fresh reader per row, either by ExpectAccepted for reads that succeed
 * or by ReadOne for reads that fail. Beside the returned error, most tests check Position(),
 * because what a read consumes decides what the next read sees. The error codes are kept apart:
 * TYPE_DONT_MATCH for a wrong element, DATA_MISSING past the end of an array, FAIL_READ past the
 * end of the bytes, while unsupported formats throw.
 */
#include "sync/msgpack_data_reader.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "support/sync_test_support.h"

namespace game {
namespace {

using sync_test::Bytes;
using sync_test::LogCapture;

// One table row: the encoded element and the value it must decode to.
template <class T>
struct Accepted {
    std::vector<uint8_t> bytes;
    T expected;
};

// Reads one value of every table row and checks it was consumed whole.
template <class T, class Read>
void ExpectAccepted(const std::vector<Accepted<T>>& cases, Read read) {
    // The checks are EXPECT and not ASSERT, so one bad row does not hide the rows after it; the
    // printed bytes tell which row failed.
    for (const auto& c : cases) {
        MsgPackDataReader reader(c.bytes);
        // The target starts at its default, so for rows expecting 0, false or an empty text it is
        // the returned code and the position that show a read took place.
        T value{};
        EXPECT_EQ(read(reader, value), MetaIoError::NONE) << testing::PrintToString(c.bytes);
        EXPECT_EQ(value, c.expected) << testing::PrintToString(c.bytes);
        EXPECT_EQ(reader.Position(), c.bytes.size()) << testing::PrintToString(c.bytes);
    }
}

// Forms wider than needed are accepted, as in 0xd0 0x05 for 5. Multi-byte values are big-endian:
// 0xd1 0x00 0xc8 is 200. An unsigned 32-bit value beyond the signed range keeps its bits, so 0xce
// with four 0xff bytes gives -1 and no error.
TEST(MsgPackDataReader, ReadsSignedIntegersFromEverySignedAndUnsignedForm) {
    ExpectAccepted<int32_t>(
        {
            {Bytes({0x05}), 5},
            {Bytes({0x7f}), 127},
            {Bytes({0xff}), -1},
            {Bytes({0xe0}), -32},
            {Bytes({0xd0, 0x80}), -128},
            {Bytes({0xd0, 0x05}), 5},
            {Bytes({0xd1, 0x00, 0xc8}), 200},
            {Bytes({0xd1, 0x80, 0x00}), -32768},
            {Bytes({0xd2, 0x80, 0x00, 0x00, 0x00}), std::numeric_limits<int32_t>::min()},
            {Bytes({0xcc, 0xc8}), 200},
            {Bytes({0xcd, 0xff, 0xff}), 65535},
            {Bytes({0xce, 0xff, 0xff, 0xff, 0xff}), -1},
        },
        [](MsgPackDataReader& r, int32_t& v) { return r.ReadI32(v); });
}

// Negative values wrap modulo 2^32 instead of failing. 0xe0 is -32 and gives 4294967296 - 32 =
// 4294967264; 0xd1 0xff 0x7f is -129 and gives 4294967167.
TEST(MsgPackDataReader, ReadsUnsignedIntegersFromEveryUnsignedAndSignedForm) {
    ExpectAccepted<uint32_t>(
        {
            {Bytes({0x05}), 5},
            {Bytes({0xcc, 0xc8}), 200},
            {Bytes({0xcd, 0x01, 0x00}), 256},
            {Bytes({0xce, 0xff, 0xff, 0xff, 0xff}), 4294967295u},
            {Bytes({0xd0, 0xff}), 4294967295u},
            {Bytes({0xe0}), 4294967264u},
            {Bytes({0xd1, 0xff, 0x7f}), 4294967167u},
            {Bytes({0xd2, 0x00, 0x01, 0x00, 0x00}), 65536u},
        },
        [](MsgPackDataReader& r, uint32_t& v) { return r.ReadU32(v); });
}

// Integers are converted by value, with their sign taken from the form: 0xd0 0xff is -1.0, not
// 255. A float has 24 bits of precision, so 4294967295 is rounded to 4294967296 both in the
// expected literal and in the result.
TEST(MsgPackDataReader, ReadsFloatsFromFloatsAndIntegers) {
    ExpectAccepted<float>(
        {
            {Bytes({0xca, 0x3f, 0xc0, 0x00, 0x00}), 1.5f},
            {Bytes({0xcb, 0x3f, 0xf8, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}), 1.5f},
            {Bytes({0x03}), 3.0f},
            {Bytes({0xcc, 0xc8}), 200.0f},
            {Bytes({0xce, 0xff, 0xff, 0xff, 0xff}), 4294967295.0f},
            {Bytes({0xd0, 0xff}), -1.0f},
            {Bytes({0xe0}), -32.0f},
        },
        [](MsgPackDataReader& r, float& v) { return r.ReadFloat(v); });
}

// Any non-zero integer counts as true, negative ones included (0xd0 0xff is -1), and zero is false
// in whatever width it is written.
TEST(MsgPackDataReader, ReadsBooleansFromBooleansAndIntegers) {
    ExpectAccepted<bool>(
        {
            {Bytes({0xc3}), true},
            {Bytes({0xc2}), false},
            {Bytes({0x02}), true},
            {Bytes({0x00}), false},
            {Bytes({0xd0, 0xff}), true},
            {Bytes({0xce, 0x00, 0x00, 0x00, 0x00}), false},
        },
        [](MsgPackDataReader& r, bool& v) { return r.ReadBool(v); });
}

// The length is in the low five bits of the first byte (0xa3 is three bytes), or in two bytes
// after 0xda, or in four after 0xdb. It counts bytes and not characters: 0xa2 holds the single
// two-byte UTF-8 character 0xc3 0xa9. A length of zero is a valid empty text in the short and the
// 16-bit form.
TEST(MsgPackDataReader, ReadsTextsFromTheThreeRawForms) {
    ExpectAccepted<std::string>(
        {
            {Bytes({0xa0}), ""},
            {Bytes({0xa3, 'a', 'b', 'c'}), "abc"},
            {Bytes({0xa2, 0xc3, 0xa9}), "\xc3\xa9"},
            {Bytes({0xda, 0x00, 0x03, 'a', 'b', 'c'}), "abc"},
            {Bytes({0xdb, 0x00, 0x00, 0x00, 0x03, 'a', 'b', 'c'}), "abc"},
            {Bytes({0xda, 0x00, 0x00}), ""},
        },
        [](MsgPackDataReader& r, std::string& v) { return r.ReadString(v); });
}

enum class Op { I32, U32, Float, Bool, String, Container };

// Runs the read chosen by op and drops the value, so that tests about errors can loop over the
// kinds of read. The targets are local, which means a test that cares what a failed read stores
// has to call the reader directly.
MetaIoError ReadOne(MsgPackDataReader& reader, Op op) {
    int32_t i = 0;
    uint32_t u = 0;
    float f = 0;
    bool b = false;
    std::string s;
    // There is no default case, so a compiler that checks enum switches can point out an
    // enumerator that was added but not handled.
    switch (op) {
        case Op::I32: return reader.ReadI32(i);
        case Op::U32: return reader.ReadU32(u);
        case Op::Float: return reader.ReadFloat(f);
        case Op::Bool: return reader.ReadBool(b);
        case Op::String: return reader.ReadString(s);
        case Op::Container: return reader.BeginContainer();
    }
    // Reached only for a value outside the enumerators. No test here expects GENERIC, so getting
    // it would fail the check.
    return MetaIoError::GENERIC;
}

// A mismatch returns TYPE_DONT_MATCH and logs the name of the element that was found. What happens
// to the position depends on the read: text, float and container reads stay at 0, while integer
// and boolean reads step over the element with all its contents. The Array32 row ends at 7, five
// header bytes plus the two of its text; the Map32 row ends at 8, with the array key 0x91 0x01 and
// the value 0x02 skipped as well.
TEST(MsgPackDataReader, NamesTheTypeItDidNotExpect) {
    struct Case {
        Op op;
        std::vector<uint8_t> bytes;
        const char* type;
        size_t position_after;  // integer and boolean reads consume the element whole
    };
    const std::vector<Case> cases = {
        {Op::String, Bytes({0x05}), "PositiveFixNum", 0},
        {Op::String, Bytes({0xe0}), "NegativeFixNum", 0},
        {Op::I32, Bytes({0xc0}), "Nil", 1},
        {Op::Float, Bytes({0xc2}), "False", 0},
        {Op::Container, Bytes({0xc3}), "True", 0},
        {Op::Bool, Bytes({0xca, 0x3f, 0xc0, 0x00, 0x00}), "Float", 5},
        {Op::U32, Bytes({0xcb, 0, 0, 0, 0, 0, 0, 0, 0}), "Double", 9},
        {Op::String, Bytes({0xcc, 0x01}), "UInt8", 0},
        {Op::String, Bytes({0xcd, 0x00, 0x01}), "UInt16", 0},
        {Op::Container, Bytes({0xce, 0, 0, 0, 1}), "UInt32", 0},
        {Op::I32, Bytes({0xcf, 0, 0, 0, 0, 0, 0, 0, 1}), "UInt64", 9},
        {Op::String, Bytes({0xd0, 0x01}), "Int8", 0},
        {Op::String, Bytes({0xd1, 0x00, 0x01}), "Int16", 0},
        {Op::String, Bytes({0xd2, 0, 0, 0, 1}), "Int32", 0},
        {Op::Float, Bytes({0xd3, 0, 0, 0, 0, 0, 0, 0, 1}), "Int64", 0},
        {Op::I32, Bytes({0xda, 0x00, 0x01, 'a'}), "Raw16", 4},
        {Op::Bool, Bytes({0xdb, 0, 0, 0, 1, 'a'}), "Raw32", 6},
        {Op::String, Bytes({0xdc, 0x00, 0x01, 0x01}), "Array16", 0},
        {Op::U32, Bytes({0xdd, 0, 0, 0, 1, 0xa1, 'a'}), "Array32", 7},
        {Op::Container, Bytes({0xde, 0x00, 0x01, 0x01, 0x02}), "Map16", 0},
        {Op::I32, Bytes({0xdf, 0, 0, 0, 1, 0x91, 0x01, 0x02}), "Map32", 8},
        {Op::Container, Bytes({0xa1, 'a'}), "FixRaw", 0},
        {Op::String, Bytes({0x91, 0x01}), "FixArray", 0},
        {Op::Float, Bytes({0x81, 0x01, 0x02}), "FixMap", 0},
    };
    for (const auto& c : cases) {
        // Created anew for each row, so the comparison below sees the warnings of this read alone
        // and also fails if there is more than one.
        LogCapture log;
        MsgPackDataReader reader(c.bytes);
        EXPECT_EQ(ReadOne(reader, c.op), MetaIoError::TYPE_DONT_MATCH) << c.type;
        EXPECT_EQ(log.warnings, std::vector<std::string>{std::string("Got type: ") + c.type});
        EXPECT_EQ(reader.Position(), c.position_after) << c.type;
    }
}

// The integer target is overwritten with 0 on a mismatch, so callers cannot count on a default set
// beforehand. Float and text targets keep theirs.
TEST(MsgPackDataReader, FailedScalarReadsStoreZeroButFloatAndTextKeepTheTarget) {
    const auto text = Bytes({0xa1, 'a'});
    MsgPackDataReader reader(text);
    int32_t i = 9;
    EXPECT_EQ(reader.ReadI32(i), MetaIoError::TYPE_DONT_MATCH);
    EXPECT_EQ(i, 0);

    const auto number = Bytes({0x07});
    // The integer read has already stepped over the text, so the reader is given a new buffer and
    // starts from its beginning.
    reader.reset(number);
    float f = 2.5f;
    std::string s = "kept";
    EXPECT_EQ(reader.ReadString(s), MetaIoError::TYPE_DONT_MATCH);
    EXPECT_EQ(s, "kept");
    // Back to the text from its first byte. The float read that fails next does not consume it,
    // which the text read after it relies on.
    reader.reset(text);
    EXPECT_EQ(reader.ReadFloat(f), MetaIoError::TYPE_DONT_MATCH);
    EXPECT_EQ(f, 2.5f);
    // The text that did not match is still there to be read.
    EXPECT_EQ(reader.ReadString(s), MetaIoError::NONE);
    EXPECT_EQ(s, "a");
}

// The array holds one element, 1, and the 5 after it lies outside. An integer read could decode
// that 5, so DATA_MISSING shows that the element count is checked before the bytes are. The
// position stays at 2, after the header and the one element.
TEST(MsgPackDataReader, EveryReadPastTheLastElementOfAnArrayIsDataMissing) {
    for (Op op : {Op::I32, Op::U32, Op::Float, Op::Bool, Op::String, Op::Container}) {
        const auto bytes = Bytes({0x91, 0x01, 0x05});
        MsgPackDataReader reader(bytes);
        ASSERT_EQ(reader.BeginContainer(), MetaIoError::NONE);
        int32_t first = 0;
        ASSERT_EQ(reader.ReadI32(first), MetaIoError::NONE);
        // Op is a scoped enum with no stream output, hence the cast for the failure message.
        EXPECT_EQ(ReadOne(reader, op), MetaIoError::DATA_MISSING) << static_cast<int>(op);
        EXPECT_EQ(reader.Position(), 2u);
    }
}

// Running out of bytes is reported ahead of a type mismatch: 0xd1 is an integer header, yet text
// and container reads of the cut element also give FAIL_READ.
TEST(MsgPackDataReader, EveryReadPastTheEndOfTheDataIsFailRead) {
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        bool read_first_element;  // enter the array and read its first element
    };
    // 0xd1 needs two more bytes and has one. In the last row the array promises two elements, so
    // the second read is within the count and the error is FAIL_READ, not DATA_MISSING.
    const std::vector<Case> cases = {
        {"nothing at the top level", {}, false},
        {"a header cut short", Bytes({0xd1, 0x00}), false},
        {"an array whose second element is cut short", Bytes({0x92, 0x01, 0xd1, 0x00}), true},
    };
    for (Op op : {Op::I32, Op::U32, Op::Float, Op::Bool, Op::String, Op::Container}) {
        for (const auto& c : cases) {
            MsgPackDataReader reader(c.bytes);
            // Moves the reader to the cut element. The ASSERTs end the test here, since the check
            // below means nothing from another position.
            if (c.read_first_element) {
                int32_t first = 0;
                ASSERT_EQ(reader.BeginContainer(), MetaIoError::NONE);
                ASSERT_EQ(reader.ReadI32(first), MetaIoError::NONE);
            }
            EXPECT_EQ(ReadOne(reader, op), MetaIoError::FAIL_READ) << c.name;
        }
    }
}

// Closing a container moves past whatever was not read, however deeply nested, so a caller may
// stop after the fields it knows.
TEST(MsgPackDataReader, EndContainerSkipsUnreadElementsOfEveryKind) {
    // [1, [2, [3]], {"a": "b"}, "xyz"] followed by 7.
    const auto bytes = Bytes({0x94, 0x01, 0x92, 0x02, 0x91, 0x03, 0x81, 0xa1, 'a', 0xa1, 'b',
                              0xa3, 'x', 'y', 'z', 0x07});
    MsgPackDataReader reader(bytes);
    int32_t value = 0;
    ASSERT_EQ(reader.BeginContainer(), MetaIoError::NONE);
    ASSERT_EQ(reader.ReadI32(value), MetaIoError::NONE);
    EXPECT_EQ(reader.EndContainer(), MetaIoError::NONE);
    // Of the 16 bytes, 15 belong to the array, so the position is at the final 0x07 and the next
    // read gets 7.
    EXPECT_EQ(reader.Position(), bytes.size() - 1);
    EXPECT_EQ(reader.ReadI32(value), MetaIoError::NONE);
    EXPECT_EQ(value, 7);
}

// The outer array counts its two elements as the inner array and the 3. If closing the inner one
// did not count as one element, or its members were counted too, the reads of the outer array
// would end too late or too early.
TEST(MsgPackDataReader, AFinishedContainerCountsAsOneElementOfItsParent) {
    // [[1, 2], 3]
    const auto bytes = Bytes({0x92, 0x92, 0x01, 0x02, 0x03});
    MsgPackDataReader reader(bytes);
    int32_t value = 0;
    int32_t size = 0;
    ASSERT_EQ(reader.BeginContainer(), MetaIoError::NONE);
    // Asked right after the header is read, before any element; the size is the number of
    // elements, not of bytes.
    ASSERT_EQ(reader.GetContainerSize(size), MetaIoError::NONE);
    EXPECT_EQ(size, 2);
    ASSERT_EQ(reader.BeginContainer(), MetaIoError::NONE);
    ASSERT_EQ(reader.ReadI32(value), MetaIoError::NONE);
    ASSERT_EQ(reader.EndContainer(), MetaIoError::NONE);  // skips the 2
    ASSERT_EQ(reader.ReadI32(value), MetaIoError::NONE);
    EXPECT_EQ(value, 3);
    // Both elements of the outer array are used up. The failed read does not close it, so the
    // first EndContainer succeeds and only the second finds nothing open.
    EXPECT_EQ(reader.ReadI32(value), MetaIoError::DATA_MISSING);
    EXPECT_EQ(reader.EndContainer(), MetaIoError::NONE);
    EXPECT_EQ(reader.EndContainer(), MetaIoError::ARRAY_STACK_IS_EMPTY);
}

// The size comes from the element read last, not from the container that is open. Once the 1 has
// been read the same call fails, although the array is still open, so the size has to be fetched
// directly after BeginContainer.
TEST(MsgPackDataReader, ContainerSizeNeedsAnArrayReadLast) {
    LogCapture log;
    const auto bytes = Bytes({0xdc, 0x00, 0x03, 0x01, 0x02, 0x03, 0x09});
    MsgPackDataReader reader(bytes);
    int32_t size = 0;
    ASSERT_EQ(reader.BeginContainer(), MetaIoError::NONE);
    EXPECT_EQ(reader.GetContainerSize(size), MetaIoError::NONE);
    EXPECT_EQ(size, 3);
    int32_t value = 0;
    ASSERT_EQ(reader.ReadI32(value), MetaIoError::NONE);
    EXPECT_EQ(reader.GetContainerSize(size), MetaIoError::TYPE_DONT_MATCH);
    // The log covers both size calls, so a single entry also shows that the successful one logged
    // nothing.
    EXPECT_EQ(log.warnings, std::vector<std::string>{"Got type: PositiveFixNum"});
}

// Moving the position forgets the open containers, even when the new place is inside one of them.
// Code that jumps back has to call BeginContainer again.
TEST(MsgPackDataReader, SetPosRereadsWithNoContainerOpen) {
    const auto bytes = Bytes({0x92, 0x01, 0x02});
    MsgPackDataReader reader(bytes);
    int32_t value = 0;
    ASSERT_EQ(reader.BeginContainer(), MetaIoError::NONE);
    ASSERT_EQ(reader.ReadI32(value), MetaIoError::NONE);
    reader.setPos(0);
    EXPECT_EQ(reader.EndContainer(), MetaIoError::ARRAY_STACK_IS_EMPTY);
    ASSERT_EQ(reader.BeginContainer(), MetaIoError::NONE);
    EXPECT_EQ(reader.ReadI32(value), MetaIoError::NONE);
    EXPECT_EQ(value, 1);
    // The reader is already at offset 2 with the array reopened. The call does not move it but
    // does close the array, and the 2 is then read as a top-level value.
    reader.setPos(2);
    EXPECT_EQ(reader.ReadI32(value), MetaIoError::NONE);
    EXPECT_EQ(value, 2);
    // A position beyond the three bytes is accepted here and shows up as FAIL_READ at the next
    // read.
    reader.setPos(100);
    EXPECT_EQ(reader.ReadI32(value), MetaIoError::FAIL_READ);
}

// These leading bytes raise MsgPackFormatException instead of returning a code, so callers that
// only look at MetaIoError do not see them. That holds whichever type was asked for.
TEST(MsgPackDataReader, LaterFormatFamiliesAreFormatErrors) {
    const std::vector<std::vector<uint8_t>> elements = {
        Bytes({0xd9, 0x01, 'a'}),              // str8
        Bytes({0xc4, 0x01, 0x00}),             // bin8
        Bytes({0xc5, 0x00, 0x01, 0x00}),       // bin16
        Bytes({0xc6, 0, 0, 0, 1, 0x00}),       // bin32
        Bytes({0xc7, 0x01, 0x01, 0x00}),       // ext8
        Bytes({0xc8, 0x00, 0x01, 0x01, 0x00}), // ext16
        Bytes({0xc9, 0, 0, 0, 1, 0x01, 0x00}), // ext32
        Bytes({0xd4, 0x01, 0x00}),             // fixext1
        Bytes({0xd5, 0x01, 0, 0}),             // fixext2
        Bytes({0xd6, 0x01, 0, 0, 0, 0}),       // fixext4
        Bytes({0xd7, 0x01, 0, 0, 0, 0, 0, 0, 0, 0}),
        Bytes({0xd8, 0x01, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}),
        Bytes({0xc1}),                         // never used
    };
    for (const auto& element : elements) {
        // On a mismatch an integer read steps over the element while the other two leave it in
        // place, so both ways of handling an element meet the unknown byte.
        for (Op op : {Op::I32, Op::String, Op::Container}) {
            MsgPackDataReader reader(element);
            EXPECT_THROW(ReadOne(reader, op), MsgPackFormatException) << testing::PrintToString(element);
        }
        // Also when it is only skipped as a trailing element.
        auto in_array = Bytes({0x92, 0x01});
        // Builds [1, element]. Only the 1 is read, so EndContainer has to find the length of the
        // second element in order to skip it, and throws there.
        in_array.insert(in_array.end(), element.begin(), element.end());
        MsgPackDataReader reader(in_array);
        int32_t value = 0;
        ASSERT_EQ(reader.BeginContainer(), MetaIoError::NONE);
        ASSERT_EQ(reader.ReadI32(value), MetaIoError::NONE);
        EXPECT_THROW(reader.EndContainer(), MsgPackFormatException);
    }
}

// A length that the remaining bytes cannot hold is refused when the header is read. Every element
// takes at least one byte, so five elements cannot fit in the two bytes of the array16 row. In the
// last raw32 row the text starts at offset 5, and 5 + 4294967295 wraps to 4 in 32 bits, so a sum
// of that width would seem to fit.
TEST(MsgPackDataReader, LyingLengthsFailWithoutBelievingTheHeader) {
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        Op op;
    };
    const std::vector<Case> cases = {
        {"array32 of 4294967295 elements", Bytes({0xdd, 0xff, 0xff, 0xff, 0xff, 0x01}), Op::Container},
        {"array16 longer than the data", Bytes({0xdc, 0x00, 0x05, 0x01, 0x02}), Op::Container},
        {"raw32 longer than the data", Bytes({0xdb, 0x00, 0x00, 0x00, 0x0a, 'a', 'b'}), Op::String},
        {"raw32 of 4294967295 bytes", Bytes({0xdb, 0xff, 0xff, 0xff, 0xff, 'a'}), Op::String},
        {"raw16 longer than the data", Bytes({0xda, 0x00, 0x28, 'a'}), Op::String},
    };
    for (const auto& c : cases) {
        MsgPackDataReader reader(c.bytes);
        EXPECT_EQ(ReadOne(reader, c.op), MetaIoError::FAIL_READ) << c.name;
        // Nothing after the lie is taken for data.
        EXPECT_EQ(reader.Position(), c.bytes.size()) << c.name;
        // The reader is left at the end of the data. In the array16 row the bytes 0x01 and 0x02
        // would otherwise decode as integers.
        EXPECT_EQ(ReadOne(reader, Op::I32), MetaIoError::FAIL_READ) << c.name;
    }
}

// Skipping is more lenient than reading: an oversized length met by EndContainer ends the skip at
// the last byte and still returns NONE. The map row claims 2^32-1 entries of a key and a value
// each, 8589934590 elements in all, which no longer fits in 32 bits, so the end of the data has to
// stop the skip, not the count.
TEST(MsgPackDataReader, SkippingLyingTrailingElementsStopsAtTheEndOfTheData) {
    const std::vector<std::vector<uint8_t>> inputs = {
        Bytes({0x92, 0x01, 0xdd, 0xff, 0xff, 0xff, 0xff, 0x01}),  // array32 claims 2^32-1
        Bytes({0x92, 0x01, 0xdf, 0xff, 0xff, 0xff, 0xff, 0x01}),  // map32 claims 2^32-1 entries
        Bytes({0x92, 0x01, 0xdb, 0xff, 0xff, 0xff, 0xff, 'a'}),   // raw32 claims 4 GB
    };
    for (const auto& bytes : inputs) {
        MsgPackDataReader reader(bytes);
        int32_t value = 0;
        ASSERT_EQ(reader.BeginContainer(), MetaIoError::NONE);
        ASSERT_EQ(reader.ReadI32(value), MetaIoError::NONE);
        EXPECT_EQ(reader.EndContainer(), MetaIoError::NONE);
        EXPECT_EQ(reader.Position(), bytes.size());
    }
}

}  // namespace
}  // namespace game
