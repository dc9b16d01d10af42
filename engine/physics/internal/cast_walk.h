#pragma once
// Internal to engine/physics: ray and sphere casts through a world's broadphase, walked
// as btCollisionWorld::rayTest and convexSweepTest walk it (same objects in the same
// order, same filter calls, same results handed to the same callbacks), with boxes and
// spheres, alone or as the parts of a body's compound shape, answered by the exact tests
// of shape_casts.h. Every other shape goes to Bullet's own per-object test.

#include <btBulletCollisionCommon.h>

namespace engine {

void CastRayThroughWorld(btCollisionWorld& world, const btVector3& from, const btVector3& to,
                         btCollisionWorld::RayResultCallback& results);

void SweepSphereThroughWorld(btCollisionWorld& world, const btSphereShape& sphere, const btVector3& from,
                             const btVector3& to, btCollisionWorld::ConvexResultCallback& results);

}  // namespace engine
