// What a camera draws, worked out without a GPU: shared shape meshes, batches by mesh,
// culling by layer and view, see-through objects far to near, blob shadows on the ground.

#include <gtest/gtest.h>

#include "engine/render/blob_shadow.h"
#include "engine/render/camera.h"
#include "engine/render/internal/draw_list.h"
#include "engine/render/mesh_generators.h"
#include "engine/render/mesh_renderer.h"
#include "engine/window/screen.h"
#include "support/captured_errors.h"
#include "support/engine_fixture.h"

namespace {

using engine::MeshRenderer;
using engine::MeshShape;
using engine::Vector3;

class DrawListTest : public enginetest::EngineTest {
protected:
    MeshRenderer* Make(MeshShape shape, const Vector3& position, float alpha = 1, engine::Transform* parent = nullptr) {
        auto* object = engine::GameObject::Create("Shape", parent);
        object->transform().SetPosition(position);
        auto* renderer = object->AddComponent<MeshRenderer>();
        renderer->shape = shape;
        renderer->color.a = alpha;
        return renderer;
    }
};

TEST_F(DrawListTest, EqualShapesShareOneMesh) {
    MeshRenderer* a = Make(MeshShape::Box, {});
    MeshRenderer* b = Make(MeshShape::Box, {});
    b->radius = 3;  // a box has no radius: still the same mesh
    MeshRenderer* c = Make(MeshShape::Box, {});
    c->size = {2, 1, 1};
    EXPECT_EQ(a->sharedMesh(), b->sharedMesh());
    EXPECT_NE(a->sharedMesh(), c->sharedMesh());
    EXPECT_FLOAT_EQ(c->localBounds().max.x, 1.0f);
    c->size = {1, 1, 1};  // changed back: rebuilt from the fields
    EXPECT_EQ(a->sharedMesh(), c->sharedMesh());
}

TEST_F(DrawListTest, BadShapeFieldsDrawNothingAndSaySoOnce) {
    engine_test::CapturedErrors errors;
    MeshRenderer* ball = Make(MeshShape::Sphere, {});
    ball->gameObject()->SetName("Ball");
    ball->radius = 0;
    EXPECT_EQ(ball->sharedMesh(), nullptr);
    EXPECT_EQ(ball->sharedMesh(), nullptr);
    ASSERT_EQ(errors.lines.size(), 1u);
    EXPECT_NE(errors.lines[0].find("'Ball'"), std::string::npos);
    EXPECT_NE(errors.lines[0].find("radius"), std::string::npos);
    ball->radius = 1;
    EXPECT_NE(ball->sharedMesh(), nullptr);

    Make(MeshShape::Custom, {})->sharedMesh();  // custom, but no mesh given
    EXPECT_EQ(errors.lines.size(), 2u);
    EXPECT_EQ(engine::ParseMeshShape("capsule"), MeshShape::Capsule);
    EXPECT_THROW(engine::ParseMeshShape("teapot"), std::invalid_argument);
}

TEST_F(DrawListTest, BatchesGroupByMeshCullByLayerAndViewAndSortSeeThroughFarToNear) {
    engine::Screen::SetSize(540, 960);
    auto* camera = engine::GameObject::Create("Camera")->AddComponent<engine::Camera>();
    camera->cullingMask = ~(1u << 5);
    camera->transform().SetPosition({0, 0, -10});
    for (float x : {-1.0f, 0.0f, 1.0f}) Make(MeshShape::Box, {x, 0, 0});
    Make(MeshShape::Sphere, {0, 1, 0});
    Make(MeshShape::Sphere, {0, 2, 0})->lit = false;
    MeshRenderer* near = Make(MeshShape::Box, {0, 0, 2}, 0.5f);
    MeshRenderer* far = Make(MeshShape::Box, {0, 0, 8}, 0.5f);
    Make(MeshShape::Box, {0, 0, -20});                      // behind the camera
    Make(MeshShape::Box, {0, 0, 0})->gameObject()->SetLayer(5);  // on a hidden layer
    Make(MeshShape::Box, {0, 0, 0}, 0);                     // fully transparent

    engine::DrawList list;
    engine::BuildDrawList(*camera, list);
    ASSERT_EQ(list.batches.size(), 4u);
    EXPECT_EQ(list.instances.size(), 7u);
    EXPECT_EQ(list.batches[0].instanceCount, 3u);  // the opaque boxes, in one batch
    EXPECT_EQ(list.batches[1].instanceCount, 1u);  // lit and unlit spheres apart
    EXPECT_FALSE(list.batches[2].lit);
    // The see-through boxes come last, far before near.
    const engine::MeshBatch& seeThrough = list.batches[3];
    ASSERT_TRUE(seeThrough.transparent);
    ASSERT_EQ(seeThrough.instanceCount, 2u);
    EXPECT_EQ(list.instances[seeThrough.firstInstance].model[3].z, far->transform().position().z);
    EXPECT_EQ(list.instances[seeThrough.firstInstance + 1].model[3].z, near->transform().position().z);
}

TEST_F(DrawListTest, BlobShadowLiesOnTheGroundBelowAndFadesWithHeight) {
    MeshRenderer* ground = Make(MeshShape::Box, {0, -0.5f, 0});
    ground->size = {10, 1, 10};
    auto* car = engine::GameObject::Create("Car");
    car->transform().SetPosition({1, 2, 1});
    Make(MeshShape::Box, {1, 2, 1}, 1, &car->transform());  // its own body is no ground
    auto* shadow = car->AddComponent<engine::BlobShadow>();
    shadow->opacity = 0.8f;
    shadow->maxHeight = 8;

    auto placed = shadow->Place();
    ASSERT_TRUE(placed.has_value());
    EXPECT_NEAR(placed->position.y, 0.02f, 1e-5f);
    EXPECT_NEAR(placed->alpha, 0.8f * (1 - 2.0f / 8.0f), 1e-5f);

    car->transform().SetPosition({1, 9, 1});  // too high
    EXPECT_FALSE(shadow->Place().has_value());
    car->transform().SetPosition({20, 1, 1});  // off the ground
    EXPECT_FALSE(shadow->Place().has_value());
    car->transform().SetPosition({1, 1, 1});
    ground->receiveShadows = false;
    EXPECT_FALSE(shadow->Place().has_value());
}

}  // namespace
