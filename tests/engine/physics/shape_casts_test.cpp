// The exact ray and sphere casts that queries use for boxes and spheres must find what
// Bullet's own convex casts find: the same hits and misses, at the same place up to the
// millimetre of slack Bullet's iterations leave. Compared here on seeded casts aimed at
// the shape, past its edges (grazing), away from it and from inside it.

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "engine/physics/internal/shape_casts.h"

namespace {

using engine::ShapeCastHit;

struct BulletHit {
    bool hit = false;
    btScalar fraction = 1;
    btVector3 normal{0, 0, 0};
    btVector3 point{0, 0, 0};
};

BulletHit BulletRay(const btCollisionShape& shape, const btTransform& pose, const btVector3& from,
                    const btVector3& to) {
    btCollisionObject object;
    object.setCollisionShape(const_cast<btCollisionShape*>(&shape));
    object.setWorldTransform(pose);
    btCollisionWorld::ClosestRayResultCallback result(from, to);
    btCollisionWorld::rayTestSingle(btTransform(btQuaternion::getIdentity(), from),
                                    btTransform(btQuaternion::getIdentity(), to), &object, &shape, pose, result);
    return {result.hasHit(), result.m_closestHitFraction, result.m_hitNormalWorld, result.m_hitPointWorld};
}

BulletHit BulletSweep(btScalar radius, const btCollisionShape& shape, const btTransform& pose, const btVector3& from,
                      const btVector3& to) {
    btCollisionObject object;
    object.setCollisionShape(const_cast<btCollisionShape*>(&shape));
    object.setWorldTransform(pose);
    const btSphereShape sphere(radius);
    btCollisionWorld::ClosestConvexResultCallback result(from, to);
    btCollisionWorld::objectQuerySingle(&sphere, btTransform(btQuaternion::getIdentity(), from),
                                        btTransform(btQuaternion::getIdentity(), to), &object, &shape, pose, result, 0);
    // The queries count a sweep that starts touching as no hit.
    const bool hit = result.hasHit() && result.m_closestHitFraction > 0;
    return {hit, result.m_closestHitFraction, result.m_hitNormalWorld.normalized(), result.m_hitPointWorld};
}

enum class Cast { Ray, Sweep };
enum class Target { Box, Sphere };

// Sizes and places of the shapes and casts, and what the exact test says for a shape
// grown or shrunk by `slack` (casts that come this close to an edge may go either way).
struct Trial {
    Cast cast;
    Target target;
    btVector3 half;  // box half extents with the margin, or the sphere's radius in x
    btTransform pose;
    btScalar radius;  // of the swept sphere
    btVector3 from;
    btVector3 to;

    bool Exact(ShapeCastHit& hit, btScalar slack = 0) const {
        const btVector3 grow(slack, slack, slack);
        if (target == Target::Sphere) {
            return cast == Cast::Ray ? engine::RayCastSphere(from, to, pose.getOrigin(), half.x() + slack, hit)
                                     : engine::SphereSweepSphere(from, to, radius, pose.getOrigin(),
                                                                 half.x() + slack, hit);
        }
        const btBoxShape box(half);
        if (cast == Cast::Ray) return engine::RayCastBox(from, to, half + grow, pose, hit);
        return engine::SphereSweepBox(from, to, radius + slack, box.getHalfExtentsWithoutMargin(), box.getMargin(),
                                      pose, hit);
    }
    // How far the cast at this fraction is from touching the shape (below 0: inside).
    btScalar Gap(btScalar fraction) const {
        const btVector3 at = pose.invXform(from.lerp(to, fraction));
        if (target == Target::Sphere) return at.length() - half.x() - radius;
        if (cast == Cast::Ray) {
            const btVector3 out = at - Clamped(at, half);
            return out.isZero() ? -1 : out.length();
        }
        const btBoxShape box(half);
        const btVector3 inner = box.getHalfExtentsWithoutMargin();
        return (at - Clamped(at, inner)).length() - box.getMargin() - radius;
    }
    // Where an exact hit meets the shape squarely enough, and (for a box a ray hits) far
    // enough from its edges, for Bullet's early stop to leave the same normal and point.
    bool Square(const ShapeCastHit& hit) const {
        if (-hit.normal.dot((to - from).normalized()) < btScalar(0.3)) return false;
        if (target == Target::Sphere || cast == Cast::Sweep) return true;
        const btVector3 at = pose.invXform(from.lerp(to, hit.fraction));
        int inside = 0;
        for (int i = 0; i < 3; ++i) inside += btFabs(at[i]) < half[i] - btScalar(0.05) ? 1 : 0;
        return inside == 2;
    }
    static btVector3 Clamped(const btVector3& p, const btVector3& e) {
        return {std::clamp(p.x(), -e.x(), e.x()), std::clamp(p.y(), -e.y(), e.y()), std::clamp(p.z(), -e.z(), e.z())};
    }
    BulletHit Bullet() const {
        if (target == Target::Sphere) {
            const btSphereShape sphere(half.x());
            return cast == Cast::Ray ? BulletRay(sphere, pose, from, to) : BulletSweep(radius, sphere, pose, from, to);
        }
        const btBoxShape box(half);
        return cast == Cast::Ray ? BulletRay(box, pose, from, to) : BulletSweep(radius, box, pose, from, to);
    }
};

TEST(ShapeCastsTest, FindWhatBulletsConvexCastsFind) {
    struct Case {
        Cast cast;
        Target target;
    };
    const Case cases[] = {
        {Cast::Ray, Target::Box}, {Cast::Ray, Target::Sphere}, {Cast::Sweep, Target::Box}, {Cast::Sweep, Target::Sphere}};
    std::mt19937 random(15);
    std::uniform_real_distribution<float> unit(-1, 1);
    std::uniform_real_distribution<float> size(0.05f, 3);
    const auto direction = [&] { return btVector3(unit(random), unit(random), unit(random)).normalized(); };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "cast " << static_cast<int>(c.cast) << " target " << static_cast<int>(c.target));
        int hits = 0;
        int misses = 0;
        int strayBulletHits = 0;
        for (int round = 0; round < 3000; ++round) {
            Trial trial{c.cast, c.target, {size(random), size(random), size(random)}, btTransform::getIdentity(),
                        c.cast == Cast::Sweep ? size(random) * 0.5f : 0, {}, {}};
            trial.pose.setOrigin(btVector3(unit(random), unit(random), unit(random)) * 10);
            // Some upright (as the track's boxes), some turned every way.
            if (round % 3 != 0) trial.pose.setRotation(btQuaternion(direction(), unit(random) * 3));
            // Aimed at a point in or about the shape: hits, edges grazed, near misses.
            const btVector3 reach = c.target == Target::Box ? trial.half : btVector3(1, 1, 1) * trial.half.x();
            const btVector3 aimLocal = reach * btVector3(unit(random), unit(random), unit(random)) * 1.3f;
            const btVector3 aim = trial.pose(aimLocal);
            const btVector3 along = direction();
            const float before = round % 10 == 0 ? 0.0f : (reach.length() + trial.radius) * (1 + 4 * (unit(random) + 1));
            trial.from = aim - along * before;  // one in ten starts inside or by the shape
            trial.to = aim + along * (round % 4 == 0 ? -0.5f : 1 + 10 * (unit(random) + 1));  // some point away

            ShapeCastHit exact;
            const bool found = trial.Exact(exact);
            const BulletHit bullet = trial.Bullet();
            SCOPED_TRACE(testing::Message() << "round " << round << " exact " << found << " bullet " << bullet.hit);
            // Bullet's iterations stop once within a centimetre (rays) or a millimetre
            // (sweeps) of touching; casts that pass or start that close may go either way.
            const btScalar slack = c.cast == Cast::Ray ? btScalar(0.0101) : btScalar(0.0011);
            // Bullet's ray cast now and then reports a hit well clear of the shape (its
            // simplex degenerates); those are its own fault, and rare.
            if (bullet.hit && trial.Gap(bullet.fraction) > slack) {
                ++strayBulletHits;
                continue;
            }
            if (found != bullet.hit) {
                ShapeCastHit grazing;
                const bool nearStart = btFabs(trial.Gap(0)) <= slack;
                EXPECT_TRUE(nearStart || (found ? !trial.Exact(grazing, -slack) : trial.Exact(grazing, slack)));
                continue;
            }
            if (!found) {
                ++misses;
                continue;
            }
            ++hits;
            // Bullet stops short of the surface by at most its slack, never beyond it.
            EXPECT_GE(exact.fraction, bullet.fraction - btScalar(1e-5));
            if (!trial.Square(exact)) continue;
            EXPECT_GT(exact.normal.dot(bullet.normal), c.cast == Cast::Ray ? 0.9f : 0.98f);
            if (c.cast == Cast::Sweep) {
                EXPECT_LT((exact.point - bullet.point).length(), 0.01f);
            }
        }
        // Both answers came up often enough for the comparison to mean something.
        EXPECT_GT(hits, 600);
        EXPECT_GT(misses, 300);
        EXPECT_LT(strayBulletHits, 30);
    }
}

}  // namespace
