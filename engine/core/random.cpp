#include "engine/core/random.h"

namespace engine {
namespace {

// Seeded from a fixed value until the game seeds it from the command line or the clock.
Random::State g_state{123456789u, 362436069u, 521288629u, 88675123u};

}  // namespace

void Random::InitState(uint32_t seed) {
    // Spread the seed over the four words the way a linear congruential step does, so
    // that neighbouring seeds give unrelated sequences; a zero state never occurs.
    uint32_t x = seed;
    auto next = [&x] {
        x = 1812433253u * (x ^ (x >> 30)) + 1u;
        return x;
    };
    g_state = {seed, next(), next(), next()};
    if (g_state.s0 == 0 && g_state.s1 == 0 && g_state.s2 == 0 && g_state.s3 == 0) g_state.s3 = 1;
}

Random::State Random::GetState() { return g_state; }
void Random::SetState(const State& state) { g_state = state; }

uint32_t Random::NextUInt() {
    uint32_t t = g_state.s0 ^ (g_state.s0 << 11);
    g_state.s0 = g_state.s1;
    g_state.s1 = g_state.s2;
    g_state.s2 = g_state.s3;
    g_state.s3 = g_state.s3 ^ (g_state.s3 >> 19) ^ t ^ (t >> 8);
    return g_state.s3;
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
    // Multiply-shift maps the draw onto the span without the bias of a plain modulo.
    const uint64_t scaled = (static_cast<uint64_t>(NextUInt()) * span) >> 32;
    return static_cast<int>(static_cast<int64_t>(min) + static_cast<int64_t>(scaled));
}

float Random::Value() {
    // 24 bits fill a float's mantissa exactly; dividing by 2^24 - 1 reaches 1.0.
    return static_cast<float>(NextUInt() >> 8) / 16777215.0f;
}

float Random::Range(float min, float max) { return min + (max - min) * Value(); }

}  // namespace engine
