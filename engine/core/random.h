#pragma once
// The one shared random generator of the game. Every random draw of the game goes through
// it, so a run is repeatable for a given seed, and its state can be saved and restored.
// RandomGenerator is the same generator as a value, for a player stand-in (a bot) whose
// draws must leave the shared one as a person's play leaves it, so that a replay, which
// has no bot, draws the shared one the same way.

#include <cstdint>

namespace engine {

class RandomGenerator {
public:
    // The whole state of the generator (xorshift128).
    struct State {
        uint32_t s0, s1, s2, s3;
        bool operator==(const State&) const = default;
    };

    // The same seed always gives the same sequence.
    explicit RandomGenerator(uint32_t seed);
    explicit RandomGenerator(const State& state) : state_(state) {}

    const State& GetState() const { return state_; }
    void SetState(const State& state) { state_ = state; }

    // A uniformly drawn integer in [min, max); min when max <= min.
    int Range(int min, int max);
    // A uniformly drawn float in [min, max].
    float Range(float min, float max);
    // A uniformly drawn float in [0, 1].
    float Value();
    // The next raw 32-bit draw.
    uint32_t NextUInt();

private:
    State state_;
};

class Random {
public:
    using State = RandomGenerator::State;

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
