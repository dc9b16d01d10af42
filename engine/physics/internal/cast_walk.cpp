/*
 * Runs ray and sphere casts by handing the broadphase a walker whose process method it calls for
 * the objects near the path. The walker asks the callback's filter first, then picks a route:
 * shapes made only of boxes and spheres go part by part to the exact tests, anything else goes
 * whole to Bullet. Both routes report into the same results object, whose closest hit fraction
 * also serves as the limit that later exact hits must beat.
 */
#include "engine/physics/internal/cast_walk.h"

#include "engine/physics/internal/shape_casts.h"

namespace engine {
namespace {

// The broadphase walk's cached ray data, set up as Bullet's own casts set it up.
void AimAlong(btBroadphaseRayCallback& walk, const btVector3& from, const btVector3& to) {
    const btVector3 path = to - from;
    // A path too short to normalise gets a zero direction, which also makes the walk length below
    // 0.
    const btVector3 direction = path.fuzzyZero() ? btVector3(0, 0, 0) : path.normalized();
    for (int i = 0; i < 3; ++i) {
        // A zero component gets a huge inverse instead of a division by zero. For the path (0, 0,
        // -4) the direction is (0, 0, -1), the inverse is (BT_LARGE_FLOAT, BT_LARGE_FLOAT, -1),
        // only the z sign is set, and m_lambda_max becomes 4.
        walk.m_rayDirectionInverse[i] = direction[i] == 0 ? btScalar(BT_LARGE_FLOAT) : 1 / direction[i];
        walk.m_signs[i] = walk.m_rayDirectionInverse[i] < 0;
    }
    walk.m_lambda_max = direction.dot(path);
}

bool SweepableBox(const btCollisionShape& shape) {
    const btVector3 inner = static_cast<const btBoxShape&>(shape).getHalfExtentsWithoutMargin();
    // The inner extents are the half extents less the margin, so a half extent of 0.02 with a
    // margin of 0.04 gives -0.02. SphereSweepBox clamps points between -inner and +inner, which
    // needs the lower bound not to exceed the upper.
    return inner.x() >= 0 && inner.y() >= 0 && inner.z() >= 0;
}

// Whether the exact tests answer for this shape; a compound counts when all its parts do.
bool AnsweredExactly(const btCollisionShape& shape, bool sweep) {
    switch (shape.getShapeType()) {
        case SPHERE_SHAPE_PROXYTYPE: return true;
        case BOX_SHAPE_PROXYTYPE: return !sweep || SweepableBox(shape);
        case COMPOUND_SHAPE_PROXYTYPE: {
            const auto& compound = static_cast<const btCompoundShape&>(shape);
            for (int i = 0; i < compound.getNumChildShapes(); ++i) {
                const btCollisionShape& child = *compound.getChildShape(i);
                // ForEachPart opens one level only, so a nested compound must go to Bullet. One
                // unsuitable child sends the whole compound there; an empty compound counts as
                // exact and simply yields no hits.
                if (child.getShapeType() == COMPOUND_SHAPE_PROXYTYPE || !AnsweredExactly(child, sweep)) return false;
            }
            return true;
        }
        default: return false;
    }
}

// Calls test(shape, pose, childIndex) for a box or sphere, or for each part of a compound.
template <typename Test>
void ForEachPart(const btCollisionShape& shape, const btTransform& pose, Test&& test) {
    if (shape.getShapeType() != COMPOUND_SHAPE_PROXYTYPE) {
        // Index -1 marks a shape that is no compound's child; the walkers then pass no shape info
        // to the callback.
        test(shape, pose, -1);
        return;
    }
    const auto& compound = static_cast<const btCompoundShape&>(shape);
    for (int i = 0; i < compound.getNumChildShapes(); ++i) {
        test(*compound.getChildShape(i), pose * compound.getChildTransform(i), i);
    }
}

// Keeps its own copies of the ends but only a reference to the callback, which must outlive the
// walk. The constructor aims the base class because the broadphase reads those fields during
// rayTest.
struct RayWalk final : btBroadphaseRayCallback {
    RayWalk(const btVector3& rayFrom, const btVector3& rayTo, btCollisionWorld::RayResultCallback& callback)
        : from(rayFrom), to(rayTo), results(callback) {
        AimAlong(*this, from, to);
    }
    btVector3 from;
    btVector3 to;
    btCollisionWorld::RayResultCallback& results;

    bool process(const btBroadphaseProxy* proxy) override {
        if (results.m_closestHitFraction == 0) return false;  // nothing can come nearer
        auto* object = static_cast<btCollisionObject*>(proxy->m_clientObject);
        if (!results.needsCollision(object->getBroadphaseHandle())) return true;
        const btCollisionShape& shape = *object->getCollisionShape();
        const btTransform& pose = object->getWorldTransform();
        if (!AnsweredExactly(shape, false)) {
            btCollisionWorld::rayTestSingle(btTransform(btQuaternion::getIdentity(), from),
                                            btTransform(btQuaternion::getIdentity(), to), object, &shape, pose, results);
            return true;
        }
        ForEachPart(shape, pose, [&](const btCollisionShape& part, const btTransform& partPose, int childIndex) {
            ShapeCastHit hit;
            // A part that is not a box can be cast to a sphere because AnsweredExactly let nothing
            // else through. Rays meet the box at its full size, margin included.
            const bool met = part.getShapeType() == BOX_SHAPE_PROXYTYPE
                                 ? RayCastBox(from, to, static_cast<const btBoxShape&>(part).getHalfExtentsWithMargin(),
                                              partPose, hit)
                                 : RayCastSphere(from, to, partPose.getOrigin(),
                                                 static_cast<const btSphereShape&>(part).getRadius(), hit);
            // The limit is read afresh for each part, since reporting a hit may lower it. With 0.4
            // recorded, parts met at 0.4 or 0.7 are dropped and one at 0.3 is reported.
            if (!met || hit.fraction >= results.m_closestHitFraction) return;
            // The child's index travels in the triangle index field, with -1 as the shape part.
            // The info lives on the stack, so a callback must copy what it needs before returning.
            btCollisionWorld::LocalShapeInfo info{-1, childIndex};
            btCollisionWorld::LocalRayResult result(object, childIndex >= 0 ? &info : nullptr, hit.normal,
                                                    hit.fraction);
            results.addSingleResult(result, true);
        });
        return true;
    }
};

struct SweepWalk final : btBroadphaseRayCallback {
    SweepWalk(const btSphereShape& castSphere, const btVector3& sweepFrom, const btVector3& sweepTo,
              btCollisionWorld::ConvexResultCallback& callback)
        : sphere(castSphere), from(sweepFrom), to(sweepTo), results(callback) {
        AimAlong(*this, from, to);
    }
    const btSphereShape& sphere;
    btVector3 from;
    btVector3 to;
    btCollisionWorld::ConvexResultCallback& results;

    bool process(const btBroadphaseProxy* proxy) override {
        if (results.m_closestHitFraction == 0) return false;
        auto* object = static_cast<btCollisionObject*>(proxy->m_clientObject);
        if (!results.needsCollision(object->getBroadphaseHandle())) return true;
        const btCollisionShape& shape = *object->getCollisionShape();
        const btTransform& pose = object->getWorldTransform();
        if (!AnsweredExactly(shape, true)) {
            // Identity rotations are enough because a sphere looks the same however it is turned;
            // only its centre moves. The final 0 allows no penetration.
            btCollisionWorld::objectQuerySingle(&sphere, btTransform(btQuaternion::getIdentity(), from),
                                                btTransform(btQuaternion::getIdentity(), to), object, &shape, pose,
                                                results, 0);
            return true;
        }
        const btScalar radius = sphere.getRadius();
        ForEachPart(shape, pose, [&](const btCollisionShape& part, const btTransform& partPose, int childIndex) {
            ShapeCastHit hit;
            bool met = false;
            if (part.getShapeType() == BOX_SHAPE_PROXYTYPE) {
                const auto& box = static_cast<const btBoxShape&>(part);
                // The inner box and margin go in separately because the sweep rounds edges and
                // corners by radius plus margin: 0.5 and 0.04 give a reach of 0.54.
                met = SphereSweepBox(from, to, radius, box.getHalfExtentsWithoutMargin(), box.getMargin(), partPose, hit);
            } else {
                met = SphereSweepSphere(from, to, radius, partPose.getOrigin(),
                                        static_cast<const btSphereShape&>(part).getRadius(), hit);
            }
            if (!met || hit.fraction >= results.m_closestHitFraction) return;
            btCollisionWorld::LocalShapeInfo info{-1, childIndex};
            btCollisionWorld::LocalConvexResult result(object, childIndex >= 0 ? &info : nullptr, hit.normal, hit.point,
                                                       hit.fraction);
            results.addSingleResult(result, true);
        });
        return true;
    }
};

}  // namespace

void CastRayThroughWorld(btCollisionWorld& world, const btVector3& from, const btVector3& to,
                         btCollisionWorld::RayResultCallback& results) {
    RayWalk walk(from, to, results);
    world.getBroadphase()->rayTest(from, to, walk);
}

void SweepSphereThroughWorld(btCollisionWorld& world, const btSphereShape& sphere, const btVector3& from,
                             const btVector3& to, btCollisionWorld::ConvexResultCallback& results) {
    // The sphere's bounds widen the broadphase walk, as in convexSweepTest.
    btVector3 low;
    btVector3 high;
    // Taken at the identity pose, the bounds are relative to the sphere's centre: radius 0.5 gives
    // -0.5 to 0.5 on each axis. Without them, objects that only the sphere's side would touch
    // could be skipped.
    sphere.getAabb(btTransform::getIdentity(), low, high);
    SweepWalk walk(sphere, from, to, results);
    world.getBroadphase()->rayTest(from, to, walk, low, high);
}

}  // namespace engine
