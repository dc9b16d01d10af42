// What the camera sees of a mound: a vehicle drilling through it in either lane stays in
// sight, because only the mound's back wall is opaque and its near part is a mesh of its own.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include <glm/geometric.hpp>

#include "vehicle/track_layout.h"
#include "vehicle/track_mesh.h"

namespace {

using engine::MeshData;
using engine::Vector3;
using game::TrackSegment;
using game::TrackSegmentKind;

// Whether the segment from `from` to `to` passes through any triangle of the mesh.
bool Crosses(const MeshData& mesh, const Vector3& from, const Vector3& to) {
    const Vector3 direction = to - from;
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const Vector3& a = mesh.positions[mesh.indices[i]];
        const Vector3 ab = mesh.positions[mesh.indices[i + 1]] - a;
        const Vector3 ac = mesh.positions[mesh.indices[i + 2]] - a;
        const Vector3 p = glm::cross(direction, ac);
        const float determinant = glm::dot(ab, p);
        if (std::abs(determinant) < 1e-9f) continue;
        const Vector3 offset = from - a;
        const float u = glm::dot(offset, p) / determinant;
        const Vector3 q = glm::cross(offset, ab);
        const float v = glm::dot(direction, q) / determinant;
        const float t = glm::dot(ac, q) / determinant;
        if (u >= 0 && v >= 0 && u + v <= 1 && t > 0 && t < 1) return true;
    }
    return false;
}

TEST(TrackMesh, AVehicleInsideAMoundIsSeenOnlyThroughItsSeeThroughFront) {
    const game::TrackLayout layout = game::LayOutTrack(
        {{TrackSegmentKind::Flat, 20, 0}, {TrackSegmentKind::Dig, 16, 5}, {TrackSegmentKind::Flat, 20, 0}});
    const MeshData opaque = game::BuildTrackMesh(layout, {});
    const MeshData fronts = game::BuildMoundFronts(layout, {});
    const game::TrackBlock& mound = layout.digVolumes.at(0);
    const float opponentLane = layout.path.front().z;
    for (const float lane : {-1.5f, opponentLane}) {
        for (const float x : {mound.x0 + 1, (mound.x0 + mound.x1) / 2, mound.x1 - 1}) {
            SCOPED_TRACE("lane " + std::to_string(lane) + ", x " + std::to_string(x));
            const Vector3 vehicle{x, 0.8f, lane};
            const Vector3 camera{x, 0.8f, -30};
            EXPECT_FALSE(Crosses(opaque, camera, vehicle));
            EXPECT_TRUE(Crosses(fronts, camera, vehicle));
        }
    }
    // Behind the lanes the mound is solid, so it does not look hollow.
    const Vector3 farSide{(mound.x0 + mound.x1) / 2, 0.8f, mound.z1 + 1};
    EXPECT_TRUE(Crosses(opaque, {farSide.x, farSide.y, -30}, farSide));
}

TEST(TrackMesh, ATrackWithoutMoundsHasNoSeeThroughPart) {
    const game::TrackLayout layout = game::LayOutTrack({{TrackSegmentKind::Flat, 30, 0}});
    EXPECT_EQ(game::BuildMoundFronts(layout, {}).triangleCount(), 0u);
}

}  // namespace
