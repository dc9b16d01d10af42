/*
 * Pins down how a growable byte stream keeps position, length and capacity apart. Writes and reads
 * start at the position and move it; the position may lie beyond the length, and the length never
 * exceeds the capacity. Bad arguments throw std::out_of_range, while a write that would pass the
 * maximum length throws IOException.
 */
#include "util/memory_stream.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <vector>

#include "util/io_exception.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

TEST(MemoryStream, WritesReadsAndSeeks) {
    game::MemoryStream stream;
    const Bytes hello = {'h', 'e', 'l', 'l', 'o'};
    stream.Write(hello);
    EXPECT_EQ(stream.Length(), 5);
    EXPECT_EQ(stream.Position(), 5);

    // Offsets from the end are added to the length: 5 - 4 = 1.
    EXPECT_EQ(stream.Seek(-4, game::SeekOrigin::End), 1);
    Bytes two(2);
    EXPECT_EQ(stream.Read(two), 2);
    EXPECT_EQ(two, (Bytes{'e', 'l'}));
    EXPECT_EQ(stream.Seek(1, game::SeekOrigin::Current), 4);
    Bytes rest(10);
    // A read gives what is left, here one byte of ten, and then 0 at the end instead of an error.
    EXPECT_EQ(stream.Read(rest), 1);
    EXPECT_EQ(rest[0], 'o');
    EXPECT_EQ(stream.Read(rest), 0);

    stream.Seek(1, game::SeekOrigin::Begin);
    // Overwrites bytes 1 to 4 and appends the fifth, so the length grows only from 5 to 6.
    stream.Write(Bytes{'E', 'L', 'L', 'O', '!'});
    EXPECT_EQ(stream.ToArray(), (Bytes{'h', 'E', 'L', 'L', 'O', '!'}));
}

TEST(MemoryStream, WritingPastTheEndFillsTheGapWithZeros) {
    game::MemoryStream stream;
    stream.Write(Bytes{1, 2, 3, 4});
    stream.SetLength(1);  // the old bytes 2..4 must not come back
    stream.SetPosition(3);
    stream.Write(Bytes{9});
    EXPECT_EQ(stream.ToArray(), (Bytes{1, 0, 0, 9}));

    stream.SetPosition(1000);  // past the capacity: grows, zeros again
    stream.Write(Bytes{7});
    const Bytes all = stream.ToArray();
    ASSERT_EQ(all.size(), 1001u);
    EXPECT_EQ(all[4], 0);
    EXPECT_EQ(all[999], 0);
    EXPECT_EQ(all[1000], 7);
}

TEST(MemoryStream, LengthCapacityAndBuffer) {
    game::MemoryStream stream(16);
    EXPECT_EQ(stream.Capacity(), 16);
    EXPECT_EQ(stream.Length(), 0);
    stream.SetLength(10);
    stream.SetPosition(8);
    stream.SetLength(4);
    EXPECT_EQ(stream.Position(), 4);  // moved back to the new end
    // The buffer is a writable view of the stream's own memory, so the change shows up in ToArray.
    stream.GetBuffer()[2] = 42;
    EXPECT_EQ(stream.ToArray(), (Bytes{0, 0, 42, 0}));

    stream.SetCapacity(4);
    EXPECT_EQ(stream.Capacity(), 4);
    EXPECT_EQ(stream.GetBuffer().size(), 4u);
    EXPECT_EQ(stream.ToArray(), (Bytes{0, 0, 42, 0}));
    // The capacity may shrink to the length, 4, but not below it, as that would cut off data.
    EXPECT_THROW(stream.SetCapacity(3), std::out_of_range);
}

TEST(MemoryStream, RejectsPositionsOutsideTheStream) {
    game::MemoryStream stream;
    stream.Write(Bytes{1, 2});
    EXPECT_THROW(stream.Seek(-3, game::SeekOrigin::Current), std::out_of_range);
    // Adding the length, 2, to this offset would overflow, so the range has to be checked without
    // forming the sum.
    EXPECT_THROW(stream.Seek(INT64_MAX, game::SeekOrigin::End), std::out_of_range);
    EXPECT_THROW(stream.SetPosition(-1), std::out_of_range);
    EXPECT_THROW(stream.SetLength(-1), std::out_of_range);
    EXPECT_THROW(game::MemoryStream(-1), std::out_of_range);
    EXPECT_EQ(stream.Position(), 2);

    // Moving to the limit is allowed and allocates nothing by itself; writing one byte there fails
    // and leaves the length at 2.
    stream.SetPosition(game::MemoryStream::kMaxLength);
    EXPECT_THROW(stream.Write(Bytes{1}), game::IOException);
    EXPECT_EQ(stream.Length(), 2);
}

TEST(MemoryStream, WritesItsOwnBytesSafelyWhileGrowing) {
    game::MemoryStream stream(4);
    stream.Write(Bytes{1, 2, 3, 4});
    // This span points into the stream's full buffer of 4 bytes. Writing it needs 8, so the source
    // bytes must be copied before the old buffer is released.
    const auto own = stream.GetBuffer().subspan(0, 4);
    stream.Write(own);  // the buffer is replaced during this write
    EXPECT_EQ(stream.ToArray(), (Bytes{1, 2, 3, 4, 1, 2, 3, 4}));
}

}  // namespace
