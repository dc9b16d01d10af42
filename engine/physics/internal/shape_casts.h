#pragma once
// Internal to engine/physics: exact ray and sphere casts against boxes and spheres, the
// shapes the tracks are built of. Bullet answers these with iterative convex casts (GJK)
// that cost far more than a slab test or a quadratic; these give the same hits, only
// without the iterations' last millimetre of slack.
//
// A ray meets Bullet's box at its full half extents (its support points include the
// margin); a swept sphere meets the box Bullet's closest-point search sees: the box
// shrunk by its margin and rounded by it. Casts run from `from` to `to`; `fraction` is
// the place of the hit along that path (0..1). A cast that starts inside the shape, or
// a sphere that starts within a millimetre of it, hits nothing, as with Bullet.

#include <btBulletCollisionCommon.h>

namespace engine {

struct ShapeCastHit {
    btScalar fraction = 1;
    btVector3 normal{0, 0, 0};  // unit, out of the shape, in world space
    btVector3 point{0, 0, 0};   // on the shape's surface (sweeps only; a ray's point is on the ray)
};

// half: the box's half extents with its margin.
bool RayCastBox(const btVector3& from, const btVector3& to, const btVector3& half, const btTransform& pose,
                ShapeCastHit& hit);
bool RayCastSphere(const btVector3& from, const btVector3& to, const btVector3& centre, btScalar radius,
                   ShapeCastHit& hit);

// inner: the box's half extents without its margin (each 0 or more).
bool SphereSweepBox(const btVector3& from, const btVector3& to, btScalar radius, const btVector3& inner,
                    btScalar margin, const btTransform& pose, ShapeCastHit& hit);
bool SphereSweepSphere(const btVector3& from, const btVector3& to, btScalar radius, const btVector3& centre,
                       btScalar otherRadius, ShapeCastHit& hit);

}  // namespace engine
