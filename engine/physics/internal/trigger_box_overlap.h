#pragma once
// Internal to engine/physics: a box meeting a box where either side is a trigger (a
// vehicle's hull, an opponent's volume sliding over the track boxes) only needs to know
// whether they overlap, not Bullet's full clipped contact set. This answers that with a
// separating-axis test and leaves one contact point, deep by how far they overlap.

#include <btBulletCollisionCommon.h>

namespace engine {

// Separating-axis test of two boxes given by their half extents and world poses: true
// when they overlap or touch. The thresholds, the order of the arithmetic and the choice
// of the least separated axis follow Bullet's box-box detector, so this is true exactly
// when that detector would leave a contact point at zero distance or closer, which is
// what a trigger pair counts. depth: how far they overlap along that axis (0 or more).
bool BoxesOverlap(const btVector3& halfA, const btTransform& poseA, const btVector3& halfB, const btTransform& poseB,
                  btScalar& depth);

// Registered with the dispatcher for box-box pairs: trigger pairs get the overlap test,
// solid pairs Bullet's own box-box algorithm.
class BoxBoxCreateFunc final : public btCollisionAlgorithmCreateFunc {
public:
    btCollisionAlgorithm* CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& info,
                                                   const btCollisionObjectWrapper* body0,
                                                   const btCollisionObjectWrapper* body1) override;
};

}  // namespace engine
