#pragma once
// The offsets that shakes and punches run through, one per step of 1/vibrato seconds
// (two steps at least), starting and ending at zero. Shakes draw their directions from
// the shared engine::Random, so a run is repeatable for a given seed.

#include <vector>

#include "engine/core/math.h"

namespace engine {

// Swings of up to `strength` on each axis (axes of zero strength stay still). Each swing
// heads back the way the last one came, turned aside by up to `randomness` degrees; with
// fadeOut the swings shrink to nothing by the end.
std::vector<Vector3> ShakeOffsets(float duration, const Vector3& strength, int vibrato, float randomness,
                                  bool fadeOut);

// Out to `punch`, then back and forth around zero with shrinking swings; elasticity (0..1)
// is how far the swings go past zero on the other side.
std::vector<Vector3> PunchOffsets(float duration, const Vector3& punch, int vibrato, float elasticity);

}  // namespace engine
