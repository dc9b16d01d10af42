/*
 * Checks that the shared random generator repeats itself from a seed or a saved state, and that
 * its ranges keep their bounds and reach each value.
 */
#include "engine/core/random.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<int> Draw(int n) {
    std::vector<int> out;
    for (int i = 0; i < n; ++i) out.push_back(engine::Random::Range(0, 1000));
    return out;
}

TEST(Random, SameSeedSameSequenceAndRestoredStateRepeats) {
    engine::Random::InitState(42);
    const auto first = Draw(20);
    engine::Random::InitState(42);
    EXPECT_EQ(Draw(20), first);

    // Saved in mid-sequence, after 20 draws, so restoring must resume there, not at the seed.
    const auto saved = engine::Random::GetState();
    const auto after = Draw(5);
    engine::Random::SetState(saved);
    EXPECT_EQ(Draw(5), after);

    engine::Random::InitState(43);
    EXPECT_NE(Draw(20), first);
}

TEST(Random, RangesStayInBounds) {
    engine::Random::InitState(1);
    for (int i = 0; i < 10000; ++i) {
        const int v = engine::Random::Range(-3, 4);
        ASSERT_GE(v, -3);
        // The upper bound is excluded for integers but allowed for floats.
        ASSERT_LT(v, 4);
        const float f = engine::Random::Range(2.0f, 5.0f);
        ASSERT_GE(f, 2.0f);
        ASSERT_LE(f, 5.0f);
    }
    EXPECT_EQ(engine::Random::Range(5, 5), 5);
    // An empty or reversed range returns its first argument.
    EXPECT_EQ(engine::Random::Range(5, 2), 5);
}

TEST(Random, EveryValueOfASmallRangeIsDrawn) {
    engine::Random::InitState(7);
    std::vector<int> counts(6, 0);
    for (int i = 0; i < 6000; ++i) ++counts[static_cast<size_t>(engine::Random::Range(0, 6))];
    // About 6000 / 6 = 1000 draws are expected for each value.
    for (int c : counts) EXPECT_GT(c, 800);
}

}  // namespace
