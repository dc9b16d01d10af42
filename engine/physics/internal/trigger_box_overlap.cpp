#include "engine/physics/internal/trigger_box_overlap.h"

#include <BulletCollision/CollisionDispatch/btBoxBoxCollisionAlgorithm.h>

#include <cmath>
#include <limits>

namespace engine {
namespace {

// Column i of a pose's basis: the box's i-th local axis in the world.
btScalar Axis(const btMatrix3x3& basis, int row, int column) { return basis[row][column]; }

// Overlap test for a trigger pair of boxes, with one contact point per step.
class TriggerBoxOverlapAlgorithm final : public btActivatingCollisionAlgorithm {
public:
    TriggerBoxOverlapAlgorithm(const btCollisionAlgorithmConstructionInfo& info, const btCollisionObjectWrapper* body0,
                               const btCollisionObjectWrapper* body1)
        : btActivatingCollisionAlgorithm(info, body0, body1) {
        const btCollisionObject* object0 = body0->getCollisionObject();
        const btCollisionObject* object1 = body1->getCollisionObject();
        if (m_dispatcher->needsCollision(object0, object1)) manifold_ = m_dispatcher->getNewManifold(object0, object1);
    }
    ~TriggerBoxOverlapAlgorithm() override {
        if (manifold_) m_dispatcher->releaseManifold(manifold_);
    }

    void processCollision(const btCollisionObjectWrapper* body0, const btCollisionObjectWrapper* body1,
                          const btDispatcherInfo&, btManifoldResult* result) override {
        if (!manifold_) return;
        result->setPersistentManifold(manifold_);
        manifold_->clearManifold();
        const auto* box0 = static_cast<const btBoxShape*>(body0->getCollisionShape());
        const auto* box1 = static_cast<const btBoxShape*>(body1->getCollisionShape());
        const btTransform& pose0 = body0->getWorldTransform();
        const btTransform& pose1 = body1->getWorldTransform();
        btScalar depth = 0;
        if (BoxesOverlap(box0->getHalfExtentsWithMargin(), pose0, box1->getHalfExtentsWithMargin(), pose1, depth)) {
            // A trigger reads only that the boxes overlap; the point sits between their centres.
            const btVector3 between = (pose0.getOrigin() + pose1.getOrigin()) * btScalar(0.5);
            result->addContactPoint(btVector3(0, 1, 0), between, -depth);
        }
        result->refreshContactPoints();
    }

    btScalar calculateTimeOfImpact(btCollisionObject*, btCollisionObject*, const btDispatcherInfo&,
                                   btManifoldResult*) override {
        return 1;
    }

    void getAllContactManifolds(btManifoldArray& manifolds) override {
        if (manifold_) manifolds.push_back(manifold_);
    }

private:
    btPersistentManifold* manifold_ = nullptr;
};

}  // namespace

bool BoxesOverlap(const btVector3& halfA, const btTransform& poseA, const btVector3& halfB, const btTransform& poseB,
                  btScalar& depth) {
    const btMatrix3x3& a = poseA.getBasis();
    const btMatrix3x3& b = poseB.getBasis();
    const btVector3 d = poseB.getOrigin() - poseA.getOrigin();
    const btScalar A[3] = {halfA.x(), halfA.y(), halfA.z()};
    const btScalar B[3] = {halfB.x(), halfB.y(), halfB.z()};
    // R[i][j]: axis i of A against axis j of B; t: the centres' offset along A's axes.
    btScalar R[3][3];
    btScalar Q[3][3];
    btScalar t[3];
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            R[i][j] = Axis(a, 0, i) * Axis(b, 0, j) + Axis(a, 1, i) * Axis(b, 1, j) + Axis(a, 2, i) * Axis(b, 2, j);
            Q[i][j] = std::fabs(R[i][j]);
        }
        t[i] = Axis(a, 0, i) * d.x() + Axis(a, 1, i) * d.y() + Axis(a, 2, i) * d.z();
    }
    // The least separated axis so far (Bullet's choice of contact normal), as a gap: <= 0 overlaps.
    btScalar gap = -std::numeric_limits<btScalar>::infinity();
    bool edgeChosen = false;
    for (int i = 0; i < 3; ++i) {
        const btScalar s = std::fabs(t[i]) - (A[i] + B[0] * Q[i][0] + B[1] * Q[i][1] + B[2] * Q[i][2]);
        if (s > 0) return false;
        if (s > gap) gap = s;
    }
    for (int j = 0; j < 3; ++j) {
        const btScalar along = Axis(b, 0, j) * d.x() + Axis(b, 1, j) * d.y() + Axis(b, 2, j) * d.z();
        const btScalar s = std::fabs(along) - (A[0] * Q[0][j] + A[1] * Q[1][j] + A[2] * Q[2][j] + B[j]);
        if (s > 0) return false;
        if (s > gap) gap = s;
    }
    // Edge pairs: Bullet widens the projections a little against near-parallel edges and
    // prefers a face axis unless an edge axis is clearly less separated.
    constexpr btScalar kWiden = 1.0e-5f;
    constexpr btScalar kPreferFaces = 1.05f;
    for (auto& row : Q) {
        for (btScalar& q : row) q += kWiden;
    }
    for (int i = 0; i < 3; ++i) {
        const int i1 = i == 0 ? 1 : 0;  // A's two other axes, lower first
        const int i2 = i == 2 ? 1 : 2;
        for (int j = 0; j < 3; ++j) {
            const int j1 = j == 0 ? 1 : 0;
            const int j2 = j == 2 ? 1 : 2;
            // Along A_i x B_j: t's component, and the half widths of both boxes.
            const int next = (i + 1) % 3;
            const int after = (i + 2) % 3;
            const btScalar projected = t[after] * R[next][j] - t[next] * R[after][j];
            const btScalar reach = A[i1] * Q[i2][j] + A[i2] * Q[i1][j] + B[j1] * Q[i][j2] + B[j2] * Q[i][j1];
            btScalar s = std::fabs(projected) - reach;
            if (s > SIMD_EPSILON) return false;
            // |A_i x B_j| in A's frame, from the unwidened cosines.
            const btScalar n[3] = {i == 0 ? btScalar(0) : (i == 1 ? R[2][j] : -R[1][j]),
                                   i == 1 ? btScalar(0) : (i == 0 ? -R[2][j] : R[0][j]),
                                   i == 2 ? btScalar(0) : (i == 0 ? R[1][j] : -R[0][j])};
            const btScalar length = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
            if (length <= SIMD_EPSILON) continue;
            s /= length;
            if (s * kPreferFaces > gap) {
                gap = s;
                edgeChosen = true;
            }
        }
    }
    // A face contact lies on or inside the other box; an edge contact stands at its gap,
    // which the edges' tolerance lets be a hair above zero, and then it does not touch.
    if (edgeChosen && gap > 0) return false;
    depth = -gap;
    return true;
}

btCollisionAlgorithm* BoxBoxCreateFunc::CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& info,
                                                                 const btCollisionObjectWrapper* body0,
                                                                 const btCollisionObjectWrapper* body1) {
    const bool trigger = !body0->getCollisionObject()->hasContactResponse() ||
                         !body1->getCollisionObject()->hasContactResponse();
    if (!trigger) {
        void* memory = info.m_dispatcher1->allocateCollisionAlgorithm(sizeof(btBoxBoxCollisionAlgorithm));
        return new (memory) btBoxBoxCollisionAlgorithm(nullptr, info, body0, body1);
    }
    void* memory = info.m_dispatcher1->allocateCollisionAlgorithm(sizeof(TriggerBoxOverlapAlgorithm));
    return new (memory) TriggerBoxOverlapAlgorithm(info, body0, body1);
}

}  // namespace engine
