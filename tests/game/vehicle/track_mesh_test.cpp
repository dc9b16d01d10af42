// What the camera sees of a track: a vehicle drilling through a mound in either lane stays
// in sight, because only the mound's back wall is opaque and its near part is a mesh of its
// own; and no two faces of different colours lie over each other in one plane, where the
// depth test would pick either one pixel by pixel (the striped band that once showed at the
// foot of pit walls).

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include <glm/geometric.hpp>

#include "vehicle/track_layout.h"
#include "vehicle/track_mesh.h"

namespace {

using engine::MeshData;
using engine::Vector2;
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

// The area two convex polygons share (both counter-clockwise): one clipped by the other's edges.
float CommonArea(std::vector<Vector2> clipped, const std::vector<Vector2>& by) {
    const auto cross = [](Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; };
    for (size_t e = 0; e < by.size() && !clipped.empty(); ++e) {
        const Vector2 a = by[e];
        const Vector2 edge = by[(e + 1) % by.size()] - a;
        std::vector<Vector2> kept;
        for (size_t i = 0; i < clipped.size(); ++i) {
            const Vector2 p = clipped[i];
            const Vector2 q = clipped[(i + 1) % clipped.size()];
            const float sp = cross(edge, p - a);
            const float sq = cross(edge, q - a);
            if (sp >= 0) kept.push_back(p);
            if ((sp >= 0) != (sq >= 0)) kept.push_back(p + (q - p) * (sp / (sp - sq)));
        }
        clipped = std::move(kept);
    }
    float area = 0;
    for (size_t i = 0; i < clipped.size(); ++i) area += cross(clipped[i], clipped[(i + 1) % clipped.size()]);
    return area / 2;
}

struct Face {
    std::vector<Vector2> corners;  // in the plane, counter-clockwise seen from the front
    engine::Color color;
};

// The triangles of the mesh grouped by the plane they lie in and the way they face.
std::map<std::tuple<int, int, int, int>, std::vector<Face>> FacesByPlane(const MeshData& mesh) {
    std::map<std::tuple<int, int, int, int>, std::vector<Face>> planes;
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const Vector3 p[3] = {mesh.positions[mesh.indices[i]], mesh.positions[mesh.indices[i + 1]],
                              mesh.positions[mesh.indices[i + 2]]};
        const Vector3 normal = glm::normalize(glm::cross(p[1] - p[0], p[2] - p[0]));
        const auto key = [](float v) { return static_cast<int>(std::lround(v * 1000)); };
        // Drop the axis the plane faces most, keeping the winding seen from the front.
        int drop = 0;
        for (int axis = 1; axis < 3; ++axis) drop = std::abs(normal[axis]) > std::abs(normal[drop]) ? axis : drop;
        const int u = (drop + 1) % 3;
        const int v = (drop + 2) % 3;
        Face face{{}, mesh.colors[mesh.indices[i]]};
        for (const Vector3& corner : p) face.corners.push_back({corner[u], corner[v]});
        if (normal[drop] < 0) std::swap(face.corners[1], face.corners[2]);
        planes[{key(normal.x), key(normal.y), key(normal.z), key(glm::dot(normal, p[0]))}].push_back(face);
    }
    return planes;
}

TEST(TrackMesh, NoTwoFacesOfDifferentColoursLieOverEachOther) {
    const game::TrackLayout layout = game::LayOutTrack({{TrackSegmentKind::Flat, 20, 0},
                                                        {TrackSegmentKind::Gap, 16, 0},
                                                        {TrackSegmentKind::Slope, 20, 3},
                                                        {TrackSegmentKind::Dig, 12, 4},
                                                        {TrackSegmentKind::Flat, 10, 0},
                                                        {TrackSegmentKind::Gap, 18, 0},
                                                        {TrackSegmentKind::Ceiling, 20, 5},
                                                        {TrackSegmentKind::Flat, 20, 0}});
    for (const MeshData& mesh : {game::BuildTrackMesh(layout, {}), game::BuildMoundFronts(layout, {})}) {
        for (const auto& [plane, faces] : FacesByPlane(mesh)) {
            for (size_t a = 0; a < faces.size(); ++a) {
                for (size_t b = a + 1; b < faces.size(); ++b) {
                    if (faces[a].color == faces[b].color) continue;
                    const float common = CommonArea(faces[a].corners, faces[b].corners);
                    EXPECT_LT(common, 1e-4f) << "faces in the plane (" << std::get<0>(plane) << ", " << std::get<1>(plane)
                                             << ", " << std::get<2>(plane) << ") / 1000 at " << std::get<3>(plane)
                                             << " / 1000 around (" << faces[a].corners[0].x << ", "
                                             << faces[a].corners[0].y << ")";
                }
            }
        }
    }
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
