/*
 * Pins down the container helpers: shuffling, random picks, first and last access, searches, bulk
 * visits and wrapped indexing. The shuffle tests rely on the engine's global random generator,
 * saving its state and rewinding it so that the expected draws and the real ones start from the
 * same point. Empty input is checked as well: element access, random picks and looped indexing
 * throw, while the shuffle leaves the list and the generator alone.
 */
#include "util/array_extensions.h"

#include <gtest/gtest.h>

#include <array>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/random.h"

namespace {

// The shuffle always yields one single cycle, so no element stays put. For {1, 2, 3}, the first
// swap pairs index 2 with j = 0 or 1, the second pairs index 1 with 0. With j = 0 the list goes
// {3, 2, 1} and then {2, 3, 1}; with j = 1 it goes {1, 3, 2} and then {3, 1, 2}.
TEST(Shuffle, ThreeElementsAlwaysLeaveTheirPlacesAndBothCyclesOccur) {
    std::set<std::vector<int>> seen;
    for (int seed = 0; seed < 200; ++seed) {
        std::vector<int> list = {1, 2, 3};
        game::Shuffle(list, seed);
        seen.insert(list);
    }
    EXPECT_EQ(seen, (std::set<std::vector<int>>{{2, 3, 1}, {3, 1, 2}}));
}

TEST(Shuffle, DrawsFromTheTopDownAndLeavesTheGeneratorAsItWas) {
    engine::Random::InitState(99);
    const auto before = engine::Random::GetState();
    // The draws the shuffle must make: j in [0, i) for i = 4, 3, 2, 1.
    std::vector<char> expected = {'a', 'b', 'c', 'd', 'e'};
    // The upper bound of Range is exclusive here, so j is never i itself. Including i would let an
    // element stay in place and change the sequence of draws.
    for (int i = 4; i >= 1; --i) {
        const auto j = static_cast<std::size_t>(engine::Random::Range(0, i));
        std::swap(expected[j], expected[static_cast<std::size_t>(i)]);
    }
    // Rewinds the generator, so the shuffle below makes the same draws as the loop above.
    engine::Random::SetState(before);

    std::vector<char> list = {'a', 'b', 'c', 'd', 'e'};
    game::Shuffle(list);  // no seed: the current state drives it
    EXPECT_EQ(list, expected);
    EXPECT_EQ(engine::Random::GetState(), before);

    // A seeded shuffle must also put the global state back, or it would disturb later random draws
    // elsewhere.
    game::Shuffle(list, 5);
    EXPECT_EQ(engine::Random::GetState(), before);
}

TEST(Shuffle, SameSeedSameOrder) {
    std::vector<int> a = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    std::vector<int> b = a;
    game::Shuffle(a, 1234);
    game::Shuffle(b, 1234);
    EXPECT_EQ(a, b);
}

TEST(Shuffle, OneOrNoElementDrawsNothing) {
    engine::Random::InitState(3);
    const auto before = engine::Random::GetState();
    std::vector<int> one = {7};
    std::vector<int> none;
    game::Shuffle(one);
    game::Shuffle(none);
    EXPECT_EQ(one, std::vector<int>{7});
    EXPECT_EQ(engine::Random::GetState(), before);
    // The first draw after them is the one that was next before.
    const int next = engine::Random::Range(0, 1000);
    // The state is rewound to before the two shuffles, so this draw has to equal the one made
    // after them.
    engine::Random::SetState(before);
    EXPECT_EQ(engine::Random::Range(0, 1000), next);
}

TEST(RandomValue, PicksEveryElementAndRejectsAnEmptyList) {
    engine::Random::InitState(11);
    const std::vector<std::string> list = {"coin", "key", "chest"};
    std::set<std::string> picked;
    // The generator starts from a fixed seed, so the 300 picks are repeatable and the test cannot
    // fail by chance on some runs.
    for (int i = 0; i < 300; ++i) picked.insert(game::RandomValue(list));
    EXPECT_EQ(picked.size(), 3u);
    const std::vector<int> empty;
    EXPECT_THROW(game::RandomValue(empty), std::out_of_range);
}

TEST(ArrayExtensions, FirstLastAndIsEmpty) {
    std::vector<int> list = {4, 5, 6};
    EXPECT_EQ(game::First(list), 4);
    EXPECT_EQ(game::Last(list), 6);
    // Last returns a reference into a mutable list, so assigning through it changes the list
    // itself.
    game::Last(list) = 9;
    EXPECT_EQ(list.back(), 9);
    EXPECT_FALSE(game::IsEmpty(list));
    const std::vector<int> empty;
    EXPECT_TRUE(game::IsEmpty(empty));
    EXPECT_THROW(game::First(empty), std::out_of_range);
    EXPECT_THROW(game::Last(empty), std::out_of_range);
}

TEST(Contains, TestsFromTheLastElementAndRejectsANullList) {
    const std::vector<int> list = {1, 2, 3};
    std::vector<int> tested;
    EXPECT_TRUE(game::Contains(list, [&tested](int v) {
        tested.push_back(v);
        return v == 2;
    }));
    // The search runs backwards and stops at the first match: 3 fails, 2 matches, and 1 is never
    // tested.
    EXPECT_EQ(tested, (std::vector<int>{3, 2}));
    EXPECT_FALSE(game::Contains(&list, [](int v) { return v > 3; }));
    const std::vector<int>* null_list = nullptr;
    try {
        game::Contains(null_list, [](int) { return true; });
        ADD_FAILURE() << "no exception";
    } catch (const std::invalid_argument& error) {
        EXPECT_NE(std::string(error.what()).find("list"), std::string::npos);
    }
}

TEST(ArrayExtensions, ContainsAnyOfAndAddUnique) {
    const std::vector<int> list = {1, 2, 3};
    EXPECT_TRUE(game::ContainsAnyOf(list, std::vector<int>{9, 3}));
    EXPECT_FALSE(game::ContainsAnyOf(list, std::vector<int>{7, 8}));
    // With no candidates nothing can match, so the answer is false.
    EXPECT_FALSE(game::ContainsAnyOf(list, std::vector<int>{}));

    std::vector<std::string> ids = {"a"};
    EXPECT_TRUE(game::AddUnique(ids, std::string("b")));
    EXPECT_FALSE(game::AddUnique(ids, std::string("a")));
    EXPECT_EQ(ids, (std::vector<std::string>{"a", "b"}));
}

TEST(ForEach, ActionVisitsInOrderAndProducerReplacesEveryElement) {
    const std::array<int, 3> sequence = {3, 1, 2};
    std::vector<int> visited;
    game::ForEach(sequence, [&visited](int v) { visited.push_back(v); });
    EXPECT_EQ(visited, (std::vector<int>{3, 1, 2}));

    std::vector<int> list(4, 0);
    int next = 10;
    // A callable without parameters is taken as a producer: its results overwrite the elements in
    // order, here 10 to 13.
    game::ForEach(list, [&next] { return next++; });
    EXPECT_EQ(list, (std::vector<int>{10, 11, 12, 13}));
}

TEST(GetLoopedIndex, WrapsByFlooredModulo) {
    const std::vector<int> three = {0, 0, 0};
    struct Case {
        int index, expected;
    };
    // The remainder in C++ takes the sign of the dividend, so negative indexes need a correction:
    // -4 % 3 is -1, and adding 3 gives 2.
    for (const Case c : {Case{5, 2}, Case{-1, 2}, Case{0, 0}, Case{-3, 0}, Case{-4, 2}, Case{3, 0}}) {
        EXPECT_EQ(game::GetLoopedIndex(three, c.index), c.expected) << c.index;
    }
    EXPECT_EQ(game::GetNextLoopedIndex(three, 2), 0);
    EXPECT_EQ(game::GetNextLoopedIndex(three, -2), 2);
    // 2147483647 + 1 is 2147483648, which is 2 modulo 3, with no overflow on the way.
    EXPECT_EQ(game::GetNextLoopedIndex(three, 2147483647), 2);
    const std::vector<int> empty;
    // An empty list has no index to wrap to, and a modulo by its size would divide by zero, so the
    // call throws instead.
    EXPECT_THROW(game::GetLoopedIndex(empty, 0), std::out_of_range);
}

}  // namespace
