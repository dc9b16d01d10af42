/*
 * Works out the hop heights and offset paths that the jump and offset tweeners add to their
 * values.
 */
#include "engine/tween/tweeners.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace engine {

float HopHeight(float eased, float power, int jumps) {
    const float hops = eased * static_cast<float>(jumps);
    // With 2 jumps, eased 0.25 is halfway through the first hop, so the height is exactly power.
    const float within = hops - std::floor(hops);
    return power * 4 * within * (1 - within);
}

int CheckedJumpCount(int jumps) {
    if (jumps < 1) throw std::out_of_range("jumps: 1 or more, not " + std::to_string(jumps));
    return jumps;
}

Vector3 OffsetAlong(const std::vector<Vector3>& offsets, float eased) {
    const float along = glm::clamp(eased, 0.0f, 1.0f) * static_cast<float>(offsets.size() - 1);
    // The cap keeps index + 1 in range: at eased 1, five offsets give index 3 and within 1.
    const size_t index = std::min(static_cast<size_t>(along), offsets.size() - 2);
    const float within = along - static_cast<float>(index);
    return Interpolate(offsets[index], offsets[index + 1], within);
}

}  // namespace engine
