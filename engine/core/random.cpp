#include "engine/core/random.h"

namespace engine {
namespace {

// Seeded from a fixed value until the game seeds it from the command line or the clock.
RandomGenerator g_shared(RandomGenerator::State{123456789u, 362436069u, 521288629u, 88675123u});

}  // namespace

RandomGenerator::RandomGenerator(uint32_t seed) {
    // Spread the seed over the four words the way a linear congruential step does, so
    // that neighbouring seeds give unrelated sequences; a zero state never occurs.
    uint32_t x = seed;
    auto next = [&x] {
        x = 1812433253u * (x ^ (x >> 30)) + 1u;
        return x;
    };
    state_ = {seed, next(), next(), next()};
    if (state_.s0 == 0 && state_.s1 == 0 && state_.s2 == 0 && state_.s3 == 0) state_.s3 = 1;
}

uint32_t RandomGenerator::NextUInt() {
    uint32_t t = state_.s0 ^ (state_.s0 << 11);
    state_.s0 = state_.s1;
    state_.s1 = state_.s2;
    state_.s2 = state_.s3;
    state_.s3 = state_.s3 ^ (state_.s3 >> 19) ^ t ^ (t >> 8);
    return state_.s3;
}

int RandomGenerator::Range(int min, int max) {
    if (max <= min) return min;
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
    // Multiply-shift maps the draw onto the span without the bias of a plain modulo.
    const uint64_t scaled = (static_cast<uint64_t>(NextUInt()) * span) >> 32;
    return static_cast<int>(static_cast<int64_t>(min) + static_cast<int64_t>(scaled));
}

float RandomGenerator::Value() {
    // 24 bits fill a float's mantissa exactly; dividing by 2^24 - 1 reaches 1.0.
    return static_cast<float>(NextUInt() >> 8) / 16777215.0f;
}

float RandomGenerator::Range(float min, float max) { return min + (max - min) * Value(); }

void Random::InitState(uint32_t seed) { g_shared = RandomGenerator(seed); }
Random::State Random::GetState() { return g_shared.GetState(); }
void Random::SetState(const State& state) { g_shared.SetState(state); }
int Random::Range(int min, int max) { return g_shared.Range(min, max); }
float Random::Range(float min, float max) { return g_shared.Range(min, max); }
float Random::Value() { return g_shared.Value(); }
uint32_t Random::NextUInt() { return g_shared.NextUInt(); }

}  // namespace engine
