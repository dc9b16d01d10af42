#pragma once
// The motion of a shake: on each axis a sine at the shake's frequency with a phase of its
// own, its swing fading linearly from the full amplitude to nothing over the shake.

#include "engine/core/math.h"

namespace engine {

// One random phase per axis, in radians, from the shared generator.
Vector3 RandomShakePhases();

// The offset at `elapsed` seconds; fade is the share of the amplitude left (0..1).
Vector3 ShakeOffset(const Vector3& amplitude, float frequency, const Vector3& phases, float elapsed, float fade);

}  // namespace engine
