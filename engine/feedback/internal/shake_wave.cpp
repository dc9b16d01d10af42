/*
 * Computes a shake's offset from the time and from phases drawn beforehand, keeping no state.
 */
#include "engine/feedback/internal/shake_wave.h"

#include <cmath>

#include "engine/core/random.h"

namespace engine {
namespace {

constexpr float kTwoPi = 6.2831853f;

}  // namespace

Vector3 RandomShakePhases() {
    return {Random::Range(0.0f, kTwoPi), Random::Range(0.0f, kTwoPi), Random::Range(0.0f, kTwoPi)};
}

Vector3 ShakeOffset(const Vector3& amplitude, float frequency, const Vector3& phases, float elapsed, float fade) {
    // At frequency 20 and 0.0125 seconds this is a quarter turn, so an axis with phase 0 is at its
    // peak.
    const float angle = kTwoPi * frequency * elapsed;
    const Vector3 wave{std::sin(angle + phases.x), std::sin(angle + phases.y), std::sin(angle + phases.z)};
    return amplitude * wave * fade;
}

}  // namespace engine
