// The flat id-to-position map under the bundle's id lookups.

#include "config/id_index.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace game {
namespace {

TEST(IdIndex, KeepsEveryIdThroughGrowth) {
    IdIndex index;
    EXPECT_EQ(index.Find(7), IdIndex::kNone);
    // The extremes, then neighbouring ids n (at position 2n) and ids that differ only in
    // their high bits.
    std::vector<uint32_t> ids = {0, 0xffffffffu};
    for (uint32_t n = 1; n <= 5000; ++n) {
        ids.push_back(n);
        ids.push_back(n << 19);
    }
    for (std::size_t i = 0; i < ids.size(); ++i) ASSERT_TRUE(index.Insert(ids[i], i)) << ids[i];

    EXPECT_EQ(index.Size(), ids.size());
    for (std::size_t i = 0; i < ids.size(); ++i) ASSERT_EQ(index.Find(ids[i]), i) << ids[i];
    EXPECT_FALSE(index.Contains(5001));
    EXPECT_FALSE(index.Insert(42, 99)) << "an id is stored once";
    EXPECT_EQ(index.Find(42), 84u) << "and keeps its first position";

    index.Clear();
    EXPECT_EQ(index.Size(), 0u);
    EXPECT_FALSE(index.Contains(42));
}

}  // namespace
}  // namespace game
