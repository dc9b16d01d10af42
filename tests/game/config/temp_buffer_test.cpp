// The three scratch buffers handed out in turn.

#include "config/temp_buffer.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace game {
namespace {

// Three requests in a row must give three distinct buffers, which is what lets a caller hold up to
// three spans at once.
TEST(TempBuffer, RotatesThroughThreeBuffersThatGrowAndKeepTheirBytes) {
    const std::span<uint8_t> first = TempBuffer::Get(8);
    const std::span<uint8_t> second = TempBuffer::Get(8);
    const std::span<uint8_t> third = TempBuffer::Get(8);
    EXPECT_NE(first.data(), second.data());
    EXPECT_NE(second.data(), third.data());
    EXPECT_NE(first.data(), third.data());
    EXPECT_GE(first.size(), TempBuffer::kInitialSize);
    std::fill_n(first.begin(), 3, uint8_t{7});

    // The fourth request comes round to the first buffer, so the three sevens written above must
    // survive its growth to 4096 bytes.
    const std::span<uint8_t> grown = TempBuffer::Get(4096);

    // The size is asserted before the elements are indexed.
    ASSERT_GE(grown.size(), 4096u);
    EXPECT_EQ(grown[0], 7);
    EXPECT_EQ(grown[2], 7);
    EXPECT_GE(TempBuffer::MaxSize(), 4096u);
    EXPECT_EQ(TempBuffer::Get(8).data(), second.data());
}

TEST(TempBuffer, CleanupZeroFillsEveryBuffer) {
    // Three requests visit every buffer once, and the whole span is filled, as it may be longer
    // than the 16 bytes asked for.
    for (int i = 0; i < 3; ++i) {
        const std::span<uint8_t> buffer = TempBuffer::Get(16);
        std::fill(buffer.begin(), buffer.end(), uint8_t{9});
    }

    TempBuffer::Cleanup();

    for (int i = 0; i < 3; ++i) {
        const std::span<uint8_t> buffer = TempBuffer::Get(16);
        EXPECT_TRUE(std::all_of(buffer.begin(), buffer.end(), [](uint8_t b) { return b == 0; }));
    }
}

}  // namespace
}  // namespace game
