#pragma once
// What both halves of the sync benchmark work on: the engine's side (sync_bench.cpp) and
// msgpack-c's anchors (msgpack_anchors.cpp), which sit in a file of their own so that
// the compiler's inlining of the one does not depend on how much code the other adds.

#include <cstdint>
#include <vector>

#include "../tests/game/sync/sample_structs.h"

namespace syncbench {

inline constexpr int kItems = 10000;

// A bag of kItems items, built once.
const game::sample::SampleBag& Bag();
// The bag as the engine writes it.
const std::vector<uint8_t>& Bytes();

}  // namespace syncbench
