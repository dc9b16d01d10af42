// The mesh generator: a cross-section swept along a path, clipped, rebuilt on change.
#include <vector>

#include "engine/spline/spline_mesh.h"
#include "support/engine_fixture.h"
#include "support/vector_near.h"

namespace {

using engine::GameObject;
using engine::MeshChannel;
using engine::MeshData;
using engine::SplineMesh;
using engine::SplinePath;
using engine::SplinePoint;
using engine::SplineSpace;
using engine::Vector2;
using engine::Vector3;
using enginetest::EngineTest;
using tweentest::Near;

class SplineMeshes : public EngineTest {
protected:
    GameObject* tunnel = GameObject::Create("Tunnel");
    SplinePath* path = tunnel->AddComponent<SplinePath>();
    SplineMesh* generator = tunnel->AddComponent<SplineMesh>();

    void SetUp() override {
        // Ten units along +z; a square of side 2 around the path, counter-clockwise.
        path->SetPoints({{{0, 0, 0}}, {{0, 0, 4}}, {{0, 0, 10}}});
        generator->spline = path;
        generator->channels.push_back({{{1, -1}, {1, 1}, {-1, 1}, {-1, -1}}, true, 5});
    }
};

TEST_F(SplineMeshes, SweepsTheProfileIntoEvenSegmentsFacingOutwards) {
    const MeshData& mesh = generator->mesh();
    ASSERT_EQ(mesh.positions.size(), 6u * 4u);  // five segments: six rings of four
    ASSERT_EQ(mesh.normals.size(), mesh.positions.size());
    EXPECT_EQ(mesh.triangleCount(), 5u * 4u * 2u);
    EXPECT_TRUE(Near(mesh.positions[0], {1, -1, 0}));
    EXPECT_TRUE(Near(mesh.positions[4 * 3 + 2], {-1, 1, 6}, 1e-3f));  // fourth ring, two units a segment
    EXPECT_TRUE(Near(mesh.positions.back(), {-1, -1, 10}));
    for (size_t i = 0; i < mesh.indices.size(); i += 3) {
        const Vector3& a = mesh.positions[mesh.indices[i]];
        const Vector3& b = mesh.positions[mesh.indices[i + 1]];
        const Vector3& c = mesh.positions[mesh.indices[i + 2]];
        const Vector3 centre = (a + b + c) / 3.0f;
        const Vector3 outwards{centre.x, centre.y, 0};
        // Counter-clockwise seen from outside, and the vertex normals agree.
        EXPECT_GT(glm::dot(glm::cross(b - a, c - a), outwards), 0) << i;
        EXPECT_GT(glm::dot(mesh.normals[mesh.indices[i]], outwards), 0) << i;
    }
}

TEST_F(SplineMeshes, ClipRangeSizeAndThisObjectsPlacementShapeTheMesh) {
    generator->clipFrom = 0.5;  // from the middle point, 4 units along
    path->SetPointPosition(2, {0, 0, 10});
    SplinePoint last = path->GetPoint(2);
    last.size = 3;
    path->SetPoint(2, last);
    const MeshData& clipped = generator->mesh();
    EXPECT_TRUE(Near(clipped.positions[0], {1, -1, 4}, 1e-3f));
    EXPECT_TRUE(Near(clipped.positions.back(), {-3, -3, 10}, 1e-3f));  // three times as wide

    // A path in world space, a generator placed elsewhere: vertices in the generator's space.
    path->SetSpace(SplineSpace::World);
    tunnel->transform().SetPosition({0, 5, 0});
    EXPECT_TRUE(Near(generator->mesh().positions[0], {1, -6, 4}, 1e-3f));
}

TEST_F(SplineMeshes, IsRebuiltOnlyWhenThePathOrTheSettingsChange) {
    Frames(1, 0.1);
    const auto first = generator->meshVersion();
    Frames(2, 0.1);
    EXPECT_EQ(generator->meshVersion(), first);

    path->SetPoint(3, {{0, 0, 20}});
    Frames(1, 0.1);
    EXPECT_EQ(generator->meshVersion(), first + 1);
    EXPECT_TRUE(Near(generator->mesh().positions.back(), {-1, -1, 20}, 1e-3f));

    generator->GetChannel(0).count = 2;
    Frames(1, 0.1);
    EXPECT_EQ(generator->meshVersion(), first + 2);
    EXPECT_EQ(generator->mesh().positions.size(), 3u * 4u);
    EXPECT_THROW(generator->GetChannel(1), std::out_of_range);

    generator->GetChannel(0).count = 0;  // no segments, no geometry
    EXPECT_TRUE(generator->mesh().positions.empty());
    generator->GetChannel(0).count = 2;
    generator->clipFrom = 1;  // nothing left between the clip ends
    EXPECT_TRUE(generator->mesh().indices.empty());
    generator->clipFrom = 0;

    // The tunnel's trick: a new empty path takes over, the old one goes.
    SplinePath* fresh = tunnel->AddComponent<SplinePath>();
    fresh->SetSpace(SplineSpace::Local);
    GameObject::Destroy(path);
    generator->spline = fresh;
    Frames(1, 0.1);
    EXPECT_TRUE(generator->mesh().positions.empty());
    fresh->SetPoints({{{0, 0, 0}}, {{3, 0, 0}}}, SplineSpace::Local);
    EXPECT_EQ(generator->mesh().positions.size(), 3u * 4u);
}

}  // namespace
