/*
 * Checks that a byte buffer keeps its content in order while it grows, and can be reused once
 * cleared.
 */
#include "sync/byte_buffer.h"

#include <gtest/gtest.h>

#include <string>

namespace game {
namespace {

TEST(ByteBuffer, KeepsEverythingAppendedAcrossGrowth) {
    ByteBuffer buffer;
    std::string expected;
    for (int i = 0; i < 2000; ++i) {
        // Lengths run from 0 to 36, so empty writes are included; the total is 35965 bytes.
        const std::string chunk(static_cast<size_t>(i % 37), static_cast<char>('a' + i % 26));
        buffer.write(chunk.data(), chunk.size());
        expected += chunk;
    }
    ASSERT_EQ(buffer.size(), expected.size());
    EXPECT_EQ(std::string(buffer.view().begin(), buffer.view().end()), expected);

    buffer.clear();
    EXPECT_TRUE(buffer.empty());
    buffer.write("xy", 2);
    EXPECT_EQ(std::string(buffer.view().begin(), buffer.view().end()), "xy");
}

}  // namespace
}  // namespace game
