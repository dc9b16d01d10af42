#pragma once
// List helpers shared by the game: random picks through the shared generator, a
// repeatable shuffle that leaves the generator as it found it, lookups and wrapping
// indices. "List" is any indexable container such as std::vector.

#include <algorithm>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <ranges>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/core/random.h"

namespace game {

template <typename List>
concept IndexableList = std::ranges::random_access_range<List> && std::ranges::sized_range<List>;

namespace detail {

[[noreturn]] inline void ThrowEmptyList(const char* operation) {
    throw std::out_of_range(std::string("list: ") + operation + " of an empty list");
}

// Puts the shared generator back as it was, also when the guarded code throws.
class RandomStateGuard {
public:
    RandomStateGuard() : saved_(engine::Random::GetState()) {}
    ~RandomStateGuard() { engine::Random::SetState(saved_); }
    RandomStateGuard(const RandomStateGuard&) = delete;
    RandomStateGuard& operator=(const RandomStateGuard&) = delete;

private:
    engine::Random::State saved_;
};

// Floored modulo, in 64 bits so that index + 1 cannot overflow on the way.
inline int LoopIndex(std::int64_t index, std::int64_t count) {
    const std::int64_t wrapped = index % count;
    return static_cast<int>(wrapped < 0 ? wrapped + count : wrapped);
}

}  // namespace detail

// An element at an index drawn uniformly in [0, count) from the shared generator.
template <IndexableList List>
decltype(auto) RandomValue(List& list) {
    if (std::ranges::empty(list)) detail::ThrowEmptyList("RandomValue");
    const int count = static_cast<int>(std::ranges::size(list));
    return std::ranges::begin(list)[engine::Random::Range(0, count)];
}

// Shuffles in place so that every element leaves its index (one single cycle): for i
// from the top down, j is drawn in [0, i) and the two swap. A seed of 0 or more makes the
// order repeatable; in every case the shared generator is left as it was, so the next
// random draw after a shuffle repeats the shuffle's first draw.
template <IndexableList List>
void Shuffle(List& list, int seed = -1) {
    const detail::RandomStateGuard guard;
    if (seed >= 0) engine::Random::InitState(static_cast<std::uint32_t>(seed));
    const auto first = std::ranges::begin(list);
    for (int i = static_cast<int>(std::ranges::size(list)) - 1; i >= 1; --i) {
        const int j = engine::Random::Range(0, i);
        std::iter_swap(first + j, first + i);
    }
}

template <IndexableList List>
decltype(auto) First(List& list) {
    if (std::ranges::empty(list)) detail::ThrowEmptyList("First");
    return std::ranges::begin(list)[0];
}

template <IndexableList List>
decltype(auto) Last(List& list) {
    if (std::ranges::empty(list)) detail::ThrowEmptyList("Last");
    return std::ranges::begin(list)[static_cast<std::ptrdiff_t>(std::ranges::size(list)) - 1];
}

template <std::ranges::sized_range List>
bool IsEmpty(const List& list) {
    return std::ranges::empty(list);
}

// Tests from the last element to the first.
template <IndexableList List, typename Predicate>
    requires std::predicate<Predicate&, std::ranges::range_reference_t<const List>>
bool Contains(const List& list, Predicate predicate) {
    for (auto it = std::ranges::end(list); it != std::ranges::begin(list);) {
        --it;
        if (predicate(*it)) return true;
    }
    return false;
}

template <IndexableList List, typename Predicate>
    requires std::predicate<Predicate&, std::ranges::range_reference_t<const List>>
bool Contains(const List* list, Predicate predicate) {
    if (list == nullptr) throw std::invalid_argument("list: Contains of a null list");
    return Contains(*list, std::move(predicate));
}

// True when some element of other, taken in order, is in list.
template <std::ranges::input_range List, std::ranges::input_range Other>
bool ContainsAnyOf(const List& list, const Other& other) {
    for (const auto& item : other) {
        if (std::ranges::find(list, item) != std::ranges::end(list)) return true;
    }
    return false;
}

// Appends item unless the list already holds it; tells whether it was appended.
template <typename List, typename Item>
bool AddUnique(List& list, const Item& item) {
    if (std::ranges::find(list, item) != std::ranges::end(list)) return false;
    list.push_back(item);
    return true;
}

// Calls action on every element, in order.
template <std::ranges::input_range Sequence, typename Action>
    requires std::invocable<Action&, std::ranges::range_reference_t<Sequence>>
void ForEach(Sequence&& sequence, Action action) {
    for (auto&& item : sequence) action(item);
}

// Replaces every element, in index order, with a fresh value from producer.
template <IndexableList List, typename Producer>
    requires std::invocable<Producer&> &&
             (!std::invocable<Producer&, std::ranges::range_reference_t<List>>)
void ForEach(List& list, Producer producer) {
    for (auto&& item : list) item = producer();
}

// index wrapped into [0, count) by floored modulo: -1 is the last index.
template <std::ranges::sized_range List>
int GetLoopedIndex(const List& list, int index) {
    if (std::ranges::empty(list)) detail::ThrowEmptyList("GetLoopedIndex");
    return detail::LoopIndex(index, static_cast<std::int64_t>(std::ranges::size(list)));
}

template <std::ranges::sized_range List>
int GetNextLoopedIndex(const List& list, int current) {
    if (std::ranges::empty(list)) detail::ThrowEmptyList("GetNextLoopedIndex");
    return detail::LoopIndex(static_cast<std::int64_t>(current) + 1,
                             static_cast<std::int64_t>(std::ranges::size(list)));
}

}  // namespace game
