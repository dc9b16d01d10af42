#pragma once
// The one shared random generator of the game. Every random draw goes through it, so a
// run is repeatable for a given seed, and its state can be saved and restored.

#include <cstdint>

namespace engine {

class Random {
public:
    // The whole state of the generator (xorshift128).
    struct State {
        uint32_t s0, s1, s2, s3;
        bool operator==(const State&) const = default;
    };

    // Seeds the shared generator; the same seed always gives the same sequence.
    static void InitState(uint32_t seed);
    static State GetState();
    static void SetState(const State& state);

    // A uniformly drawn integer in [min, max); min when max <= min.
    static int Range(int min, int max);
    // A uniformly drawn float in [min, max].
    static float Range(float min, float max);
    // A uniformly drawn float in [0, 1].
    static float Value();
    // The next raw 32-bit draw.
    static uint32_t NextUInt();
};

}  // namespace engine
