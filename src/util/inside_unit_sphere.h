#pragma once
// A point drawn uniformly inside the unit sphere from the shared generator.

#include "engine/core/math.h"

namespace game {

engine::Vector3 InsideUnitSphere();

}  // namespace game
