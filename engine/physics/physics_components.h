#pragma once
// Makes the colliders and rigid bodies nameable in templates.

namespace engine {

void RegisterPhysicsComponents();

}  // namespace engine
