/*
 * Runs MsgPackDataWriter against a ByteBuffer and compares both the bytes left in the buffer and
 * the error code returned. One table of single writes pins down the encoded form of each value,
 * and a second table of short write sequences pins down how open containers count their space.
 * Both tables hold the writes as functions, so the loops can run every case on its own buffer and
 * writer. That separation matters because a writer accepts just one top-level value before it
 * reports an error. The remaining tests cover appending, resetting and a rejected length.
 */
#include "sync/msgpack_data_writer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "support/sync_test_support.h"

namespace game {
namespace {

using sync_test::Bytes;

// One write on a fresh writer. The head is compared byte by byte and the size only as a number, so
// a long text needs no full listing of its payload.
struct FormCase {
    const char* name;
    // Deferred, because the writer it runs on does not exist until the loop reaches the case.
    std::function<MetaIoError(MsgPackDataWriter&)> write;
    std::vector<uint8_t> head;  // the first bytes written
    size_t size;                // every byte written
};

// The value is captured by copy, since the returned function is called long after this parameter
// is gone.
std::function<MetaIoError(MsgPackDataWriter&)> I32(int32_t v) {
    return [v](MsgPackDataWriter& w) { return w.WriteI32(v); };
}
std::function<MetaIoError(MsgPackDataWriter&)> U32(uint32_t v) {
    return [v](MsgPackDataWriter& w) { return w.WriteU32(v); };
}
// The payload is one repeated character, so a single 'x' in the expected head is enough to show
// where the header ends.
std::function<MetaIoError(MsgPackDataWriter&)> Text(size_t length) {
    return [length](MsgPackDataWriter& w) { return w.WriteString(std::string(length, 'x')); };
}
// Writes a header and no elements; the container stays open. The expected sizes of 1, 3 and 5
// bytes are therefore header sizes alone.
std::function<MetaIoError(MsgPackDataWriter&)> Array(int32_t len) {
    return [len](MsgPackDataWriter& w) { return w.BeginContainer(len); };
}

// The rows sit on both sides of the limits between forms. A signed value keeps to signed forms
// even when it is positive: 200 is d1 00 c8 through WriteI32 but cc c8 through WriteU32. Negative
// values are two's complement, so -33 becomes 256 - 33 = 223, or 0xdf, after the int8 marker.
TEST(MsgPackDataWriter, WritesEveryValueInItsExactForm) {
    const std::vector<FormCase> cases = {
        {"i32 0 positive fixnum", I32(0), Bytes({0x00}), 1},
        {"i32 127 positive fixnum", I32(127), Bytes({0x7f}), 1},
        {"i32 -1 negative fixnum", I32(-1), Bytes({0xff}), 1},
        {"i32 -32 negative fixnum", I32(-32), Bytes({0xe0}), 1},
        {"i32 -33 int8", I32(-33), Bytes({0xd0, 0xdf}), 2},
        {"i32 -128 int8", I32(-128), Bytes({0xd0, 0x80}), 2},
        {"i32 128 int16", I32(128), Bytes({0xd1, 0x00, 0x80}), 3},
        {"i32 200 int16", I32(200), Bytes({0xd1, 0x00, 0xc8}), 3},
        {"i32 255 int16", I32(255), Bytes({0xd1, 0x00, 0xff}), 3},
        {"i32 -129 int16", I32(-129), Bytes({0xd1, 0xff, 0x7f}), 3},
        {"i32 32767 int16", I32(32767), Bytes({0xd1, 0x7f, 0xff}), 3},
        {"i32 -32768 int16", I32(-32768), Bytes({0xd1, 0x80, 0x00}), 3},
        {"i32 32768 int32", I32(32768), Bytes({0xd2, 0x00, 0x00, 0x80, 0x00}), 5},
        {"i32 -32769 int32", I32(-32769), Bytes({0xd2, 0xff, 0xff, 0x7f, 0xff}), 5},
        {"i32 min int32", I32(std::numeric_limits<int32_t>::min()),
         Bytes({0xd2, 0x80, 0x00, 0x00, 0x00}), 5},
        {"u32 0 positive fixnum", U32(0), Bytes({0x00}), 1},
        {"u32 127 positive fixnum", U32(127), Bytes({0x7f}), 1},
        {"u32 128 uint8", U32(128), Bytes({0xcc, 0x80}), 2},
        {"u32 200 uint8", U32(200), Bytes({0xcc, 0xc8}), 2},
        {"u32 256 uint16", U32(256), Bytes({0xcd, 0x01, 0x00}), 3},
        {"u32 65535 uint16", U32(65535), Bytes({0xcd, 0xff, 0xff}), 3},
        {"u32 65536 uint32", U32(65536), Bytes({0xce, 0x00, 0x01, 0x00, 0x00}), 5},
        {"u32 max uint32", U32(std::numeric_limits<uint32_t>::max()),
         Bytes({0xce, 0xff, 0xff, 0xff, 0xff}), 5},
        {"true", [](MsgPackDataWriter& w) { return w.WriteBool(true); }, Bytes({0xc3}), 1},
        {"false", [](MsgPackDataWriter& w) { return w.WriteBool(false); }, Bytes({0xc2}), 1},
        {"float32", [](MsgPackDataWriter& w) { return w.WriteFloat(1.5f); },
         Bytes({0xca, 0x3f, 0xc0, 0x00, 0x00}), 5},
        // Integral values stay float32 too: never an integer form, never int64.
        {"float32 2.0", [](MsgPackDataWriter& w) { return w.WriteFloat(2.0f); },
         Bytes({0xca, 0x40, 0x00, 0x00, 0x00}), 5},
        {"float32 0.0", [](MsgPackDataWriter& w) { return w.WriteFloat(0.0f); },
         Bytes({0xca, 0x00, 0x00, 0x00, 0x00}), 5},
        {"float32 -2^40", [](MsgPackDataWriter& w) { return w.WriteFloat(-0x1p40f); },
         Bytes({0xca, 0xd3, 0x80, 0x00, 0x00}), 5},
        {"empty text fixraw", Text(0), Bytes({0xa0}), 1},
        {"text bytes follow the header",
         [](MsgPackDataWriter& w) { return w.WriteString("h\xc3\xa9"); },
         Bytes({0xa3, 'h', 0xc3, 0xa9}), 4},
        {"31-byte text fixraw", Text(31), Bytes({0xbf, 'x'}), 32},
        {"32-byte text raw16, not str8", Text(32), Bytes({0xda, 0x00, 0x20, 'x'}), 35},
        {"40-byte text raw16", Text(40), Bytes({0xda, 0x00, 0x28, 'x'}), 43},
        {"255-byte text raw16", Text(255), Bytes({0xda, 0x00, 0xff, 'x'}), 258},
        {"65535-byte text raw16", Text(65535), Bytes({0xda, 0xff, 0xff, 'x'}), 65538},
        {"65536-byte text raw32", Text(65536), Bytes({0xdb, 0x00, 0x01, 0x00, 0x00, 'x'}), 65541},
        {"array of 0 fixarray", Array(0), Bytes({0x90}), 1},
        {"array of 15 fixarray", Array(15), Bytes({0x9f}), 1},
        {"array of 16 array16", Array(16), Bytes({0xdc, 0x00, 0x10}), 3},
        {"array of 65535 array16", Array(65535), Bytes({0xdc, 0xff, 0xff}), 3},
        {"array of 65536 array32", Array(65536), Bytes({0xdd, 0x00, 0x01, 0x00, 0x00}), 5},
    };
    // A shared writer would fail from the second row on, because its one top-level space would
    // already be used.
    for (const auto& c : cases) {
        ByteBuffer buffer;
        MsgPackDataWriter writer(buffer);
        EXPECT_EQ(c.write(writer), MetaIoError::NONE) << c.name;
        const auto bytes = buffer.ToVector();
        // This has to stop the test on a mismatch: the next check advances an iterator by the
        // head's length, which is valid only if that many bytes were written. Sizes include the
        // header, so a 32-byte text gives 3 + 32 = 35.
        ASSERT_EQ(bytes.size(), c.size) << c.name;
        EXPECT_EQ(std::vector<uint8_t>(bytes.begin(), bytes.begin() + static_cast<long>(c.head.size())),
                  c.head)
            << c.name;
    }
}

TEST(MsgPackDataWriter, AppendsAfterWhatTheBufferHolds) {
    ByteBuffer buffer;
    // This byte goes into the buffer directly, not through the writer. It must survive in front of
    // the new value and must not use up the writer's top-level space.
    buffer.write("\x42", 1);
    MsgPackDataWriter writer(buffer);
    EXPECT_EQ(writer.WriteU32(200), MetaIoError::NONE);
    EXPECT_EQ(buffer.ToVector(), Bytes({0x42, 0xcc, 0xc8}));
}

// The top level behaves like an open array with one space, so the first value fits and the second
// gets the same error as an overfull container.
TEST(MsgPackDataWriter, TopLevelTakesExactlyOneValue) {
    ByteBuffer buffer;
    MsgPackDataWriter writer(buffer);
    EXPECT_EQ(writer.WriteI32(1), MetaIoError::NONE);
    // The second value is in the stream all the same; the caller stops on the error.
    EXPECT_EQ(writer.WriteI32(2), MetaIoError::NO_SPACE_LEFT_IN_ARRAY);
    EXPECT_EQ(buffer.ToVector(), Bytes({0x01, 0x02}));
}

// Opening a container takes one space from its parent and brings its own count; ending it succeeds
// only when that count has reached zero. Past the limit, a plain value is still written along with
// the error, while a container header is not.
TEST(MsgPackDataWriter, CountsTheSpaceOfEveryOpenContainer) {
    struct Case {
        const char* name;
        // Results of earlier steps are dropped unless the case checks them itself.
        std::function<MetaIoError(MsgPackDataWriter&)> run;  // result of the last step
        MetaIoError expected;
        std::vector<uint8_t> bytes;
    };
    const std::vector<Case> cases = {
        {"ended while space is left",
         [](MsgPackDataWriter& w) {
             w.BeginContainer(2);
             w.WriteU32(1);
             // One of two spaces is still free here. The expected bytes also show that the failed
             // end adds nothing to the stream.
             return w.EndContainer();
         },
         MetaIoError::HAS_LEFT_SPACE, Bytes({0x92, 0x01})},
        {"ended with none open",
         [](MsgPackDataWriter& w) { return w.EndContainer(); }, MetaIoError::ARRAY_STACK_IS_EMPTY,
         {}},
        {"one element too many",
         [](MsgPackDataWriter& w) {
             w.BeginContainer(1);
             w.WriteBool(true);
             return w.WriteBool(false);
         },
         MetaIoError::NO_SPACE_LEFT_IN_ARRAY, Bytes({0x91, 0xc3, 0xc2})},
        {"a container needs space too, and is not written without it",
         [](MsgPackDataWriter& w) {
             w.WriteI32(0);
             // The zero before it took the only top-level space, so no 0x93 header may appear in
             // the buffer.
             return w.BeginContainer(3);
         },
         MetaIoError::NO_SPACE_LEFT_IN_ARRAY, Bytes({0x00})},
        {"nested containers filled exactly",
         [](MsgPackDataWriter& w) {
             w.BeginContainer(2);
             w.BeginContainer(0);
             // GENERIC stands for a failed middle step, so that such a failure cannot pass for the
             // expected NONE. The empty array has no space left from the start and can be ended at
             // once.
             if (w.EndContainer() != MetaIoError::NONE) return MetaIoError::GENERIC;
             w.WriteString("a");
             return w.EndContainer();
         },
         MetaIoError::NONE, Bytes({0x92, 0x90, 0xa1, 'a'})},
        {"a filled container takes its whole space at once",
         [](MsgPackDataWriter& w) {
             w.BeginContainer(2);
             // The announced elements count as written on opening, so the Put calls take no space
             // and the end succeeds. In the parent this container uses one of two spaces, which
             // leaves one for the 7.
             w.BeginFilledContainer(2);
             w.PutI32(-1);
             w.PutString("b");
             if (w.EndContainer() != MetaIoError::NONE) return MetaIoError::GENERIC;
             if (w.WriteU32(7) != MetaIoError::NONE) return MetaIoError::GENERIC;
             return w.EndContainer();
         },
         MetaIoError::NONE, Bytes({0x92, 0x92, 0xff, 0xa1, 'b', 0x07})},
        {"a filled container leaves no space for a counted write",
         [](MsgPackDataWriter& w) {
             w.BeginFilledContainer(1);
             w.PutBool(true);
             // The single announced element has already been accounted for, so this counted write
             // is one too many, yet its byte 0xc2 is still in the stream.
             return w.WriteBool(false);
         },
         MetaIoError::NO_SPACE_LEFT_IN_ARRAY, Bytes({0x91, 0xc3, 0xc2})},
        {"a filled container needs its parent's space",
         [](MsgPackDataWriter& w) {
             w.WriteI32(0);
             return w.BeginFilledContainer(1);
         },
         MetaIoError::NO_SPACE_LEFT_IN_ARRAY, Bytes({0x00})},
        {"the top level cannot be ended",
         [](MsgPackDataWriter& w) {
             w.BeginContainer(0);
             w.EndContainer();
             // The first end closed the empty array. What remains is the top level, which does not
             // count as an open container.
             return w.EndContainer();
         },
         MetaIoError::ARRAY_STACK_IS_EMPTY, Bytes({0x90})},
    };
    for (const auto& c : cases) {
        ByteBuffer buffer;
        MsgPackDataWriter writer(buffer);
        EXPECT_EQ(c.run(writer), c.expected) << c.name;
        EXPECT_EQ(buffer.ToVector(), c.bytes) << c.name;
    }
}

TEST(MsgPackDataWriter, ResetGivesFreshSpaceOnAnotherVector) {
    ByteBuffer first;
    MsgPackDataWriter writer(first);
    writer.WriteI32(1);
    // Makes sure the space is really used up; otherwise a successful write after the reset would
    // prove nothing.
    ASSERT_EQ(writer.WriteI32(2), MetaIoError::NO_SPACE_LEFT_IN_ARRAY);

    ByteBuffer second;
    // The writer now targets the other buffer and has one free top-level space again. The first
    // buffer keeps what it received, including the value that was over the limit.
    writer.reset(second);
    EXPECT_EQ(writer.WriteI32(3), MetaIoError::NONE);
    EXPECT_EQ(second.ToVector(), Bytes({0x03}));
    EXPECT_EQ(first.ToVector(), Bytes({0x01, 0x02}));
}

TEST(MsgPackDataWriter, RejectsANegativeContainerLength) {
    ByteBuffer buffer;
    MsgPackDataWriter writer(buffer);
    // The exception must come before any byte is written or any space taken. The empty buffer
    // shows the first, and the successful write afterwards shows the second.
    EXPECT_THROW(writer.BeginContainer(-1), std::out_of_range);
    EXPECT_TRUE(buffer.empty());
    EXPECT_EQ(writer.WriteI32(5), MetaIoError::NONE);
}

}  // namespace
}  // namespace game
