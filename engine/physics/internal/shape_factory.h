#pragma once
// Internal to engine/physics: builds the Bullet shape of a collider at its current world
// scale.

#include "engine/physics/internal/bullet_entries.h"

namespace engine {

// Fills entry.shape (and entry.triangles for a static mesh) and entry.offset from the
// collider and entry.scale. asHull turns meshes into their convex hull, as bodies need.
void BuildShape(ColliderEntry& entry, bool asHull);

}  // namespace engine
