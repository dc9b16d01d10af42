#pragma once
// What the parts of the sync benchmark work on: the engine's side (sync_bench.cpp) and
// msgpack-c's anchors (msgpack_read_anchors.cpp, msgpack_write_anchor.cpp), each in a
// file of its own so that the compiler's inlining budget for a file, which one side's
// code can use up, never slows another.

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
