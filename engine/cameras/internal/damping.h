#pragma once
// Frame-rate independent damping: a damped value covers the same share of the way to its
// goal in one long frame as in many short ones adding up to the same time.

#include "engine/core/math.h"

namespace engine {

// The share of the remaining way covered in deltaTime, for a damping time (in seconds)
// after which 99% of the way is covered. A damping time of 0 or less covers it all.
float DampFraction(float dampingTime, float deltaTime);

// current moved toward goal, each axis with its own damping time.
Vector3 DampTowards(const Vector3& current, const Vector3& goal, const Vector3& dampingTimes, float deltaTime);

}  // namespace engine
