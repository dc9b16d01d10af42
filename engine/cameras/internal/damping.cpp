/*
 * Turns a damping time and a frame time into the share of the remaining way to cover, by
 * exponential decay, and applies it per axis.
 */
#include "engine/cameras/internal/damping.h"

#include <cmath>

namespace engine {
namespace {

// -ln(0.01): after one damping time only 1% of the way is left.
constexpr float kLogResidual = 4.6051702f;

}  // namespace

float DampFraction(float dampingTime, float deltaTime) {
    // Tested before deltaTime, so an undamped value reaches its goal even in a frame of zero
    // length.
    if (!(dampingTime > 0.0f)) return 1.0f;
    if (!(deltaTime > 0.0f)) return 0.0f;
    // With a damping time of 1, a step of 0.5 covers 90%; a second one leaves 10% of 10%, the same
    // 1% as a single step of 1.
    return 1.0f - std::exp(-kLogResidual * deltaTime / dampingTime);
}

Vector3 DampTowards(const Vector3& current, const Vector3& goal, const Vector3& dampingTimes, float deltaTime) {
    const Vector3 fraction{DampFraction(dampingTimes.x, deltaTime), DampFraction(dampingTimes.y, deltaTime),
                           DampFraction(dampingTimes.z, deltaTime)};
    return current + (goal - current) * fraction;
}

}  // namespace engine
