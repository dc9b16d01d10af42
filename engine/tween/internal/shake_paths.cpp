/*
 * Builds lists of offsets for a value to run through in even steps. Duration and vibrato give the
 * step count, and the list holds one entry more. A shake swings a random direction back at each
 * step; a punch alternates sides along one line. Only the inner entries are filled, so both ends
 * keep their initial zero.
 */
#include "engine/tween/internal/shake_paths.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/core/random.h"

namespace engine {
namespace {

// Halves round up: 0.25 s at vibrato 10 gives 2.5, so 3 steps. The minimum of 2 keeps steps - 1,
// the divisor of the fade, above zero.
int StepCount(float duration, int vibrato) {
    // Negating the test makes it reject NaN as well.
    if (!(duration >= 0)) throw std::out_of_range("duration: 0 seconds or more, not " + std::to_string(duration));
    if (vibrato < 1) throw std::out_of_range("vibrato: 1 or more, not " + std::to_string(vibrato));
    return std::max(2, static_cast<int>(std::lround(static_cast<float>(vibrato) * duration)));
}

// A random unit vector in the axes that `mask` keeps.
Vector3 RandomDirection(const Vector3& mask) {
    // Draws again until the point lies in the unit ball, since the cube's corners would favour the
    // diagonals and a length near zero can't be divided by. The mask must keep an axis, or this
    // never ends.
    for (;;) {
        const float x = Random::Range(-1.0f, 1.0f);
        const float y = Random::Range(-1.0f, 1.0f);
        const float z = Random::Range(-1.0f, 1.0f);
        const Vector3 v = Vector3{x, y, z} * mask;
        const float length = glm::length(v);
        if (length > 1e-3f && length <= 1) return v / length;
    }
}

// The way back from `previous`, turned aside by a random angle of up to maxDegrees.
Vector3 SwingBack(const Vector3& previous, float maxDegrees, const Vector3& mask) {
    const Vector3 back = -previous;
    const Vector3 aside = RandomDirection(mask);
    // The part of aside at right angles to back; this needs no division because back has unit
    // length.
    const Vector3 across = aside - glm::dot(aside, back) * back;
    const float angle = glm::radians(Random::Range(0.0f, maxDegrees));
    // Along a single axis there is no way aside.
    if (glm::length(across) < 1e-4f) return back;
    return std::cos(angle) * back + std::sin(angle) * glm::normalize(across);
}

}  // namespace

std::vector<Vector3> ShakeOffsets(float duration, const Vector3& strength, int vibrato, float randomness,
                                  bool fadeOut) {
    const int steps = StepCount(duration, vibrato);
    if (!(randomness >= 0 && randomness <= 180)) {
        throw std::out_of_range("randomness: 0 to 180 degrees, not " + std::to_string(randomness));
    }
    std::vector<Vector3> offsets(static_cast<size_t>(steps) + 1, Vector3{0, 0, 0});
    const Vector3 mask{strength.x != 0 ? 1.0f : 0.0f, strength.y != 0 ? 1.0f : 0.0f, strength.z != 0 ? 1.0f : 0.0f};
    if (mask == Vector3{0, 0, 0}) return offsets;
    Vector3 direction = RandomDirection(mask);
    for (int i = 1; i < steps; ++i) {
        if (i > 1) direction = SwingBack(direction, randomness, mask);
        // With 5 steps and fadeOut the sizes are 1, 0.75, 0.5 and 0.25.
        const float size = fadeOut ? 1 - static_cast<float>(i - 1) / static_cast<float>(steps - 1) : 1.0f;
        offsets[static_cast<size_t>(i)] = strength * direction * size;
    }
    return offsets;
}

std::vector<Vector3> PunchOffsets(float duration, const Vector3& punch, int vibrato, float elasticity) {
    const int steps = StepCount(duration, vibrato);
    if (!(elasticity >= 0 && elasticity <= 1)) {
        throw std::out_of_range("elasticity: 0 to 1, not " + std::to_string(elasticity));
    }
    std::vector<Vector3> offsets(static_cast<size_t>(steps) + 1, Vector3{0, 0, 0});
    for (int i = 1; i < steps; ++i) {
        const float size = 1 - static_cast<float>(i - 1) / static_cast<float>(steps - 1);
        // With 5 steps and elasticity 0.5, punch is multiplied by 1, -0.375, 0.5 and -0.125.
        const float side = i % 2 == 1 ? 1.0f : -elasticity;
        offsets[static_cast<size_t>(i)] = punch * side * size;
    }
    return offsets;
}

}  // namespace engine
