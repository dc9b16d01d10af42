/*
 * Checks the geometry of colliders and planes with numbers that can be worked out by hand, and
 * lets one convex mesh fall onto a floor. The shapes are built through the fixture's helpers or as
 * bare components, then moved, turned or scaled through their transforms. Queries are made right
 * after such a change, so they must reflect the current transform without a physics step in
 * between.
 */
#include "physics_fixture.h"
#include "support/vector_near.h"

namespace {

using engine::GameObject;
using engine::Vector3;
using physicstest::PhysicsTest;

using tweentest::Near;

TEST_F(PhysicsTest, ClosestPointLiesOnTheScaledTurnedShape) {
    // Scaling makes the box 4 by 2 by 2; after the turn it reaches 1 along x and y and 2 along z
    // from its centre, hence the nearest points at z = 2 and x = 11.
    GameObject* box = Box("Box", {10, 0, 0}, {2, 2, 2});
    box->transform().SetLocalScale({2, 1, 1});
    box->transform().SetEulerAngles({0, 90, 0});  // the long x side now runs along z
    // The radius becomes 1 * 3 = 3, so the top lies at y = 10 + 3 = 13.
    GameObject* ball = Ball("Ball", {0, 10, 0}, 1);
    ball->transform().SetLocalScale({1, 3, 2});  // a sphere scales by its largest axis
    // The height includes the round ends, so the top is at y = 1 and not at 1.5.
    GameObject* pill = GameObject::Create("Pill");
    pill->transform().SetPosition({0, 0, 10});
    pill->AddComponent<engine::CapsuleCollider>();  // radius 0.5, height 2 along y

    const struct {
        GameObject* object;
        Vector3 query;
        Vector3 expected;
    } cases[] = {
        {box, {10, 0, 5}, {10, 0, 2}},
        {box, {13, 0, 0}, {11, 0, 0}},
        {box, {10.5f, 0.5f, 1.5f}, {10.5f, 0.5f, 1.5f}},  // inside: the point itself
        {ball, {0, 20, 0}, {0, 13, 0}},
        {ball, {0, 10, -1}, {0, 10, -1}},
        {pill, {0, 5, 10}, {0, 1, 10}},
        {pill, {2, 0, 10}, {0.5f, 0, 10}},
    };
    for (const auto& c : cases) {
        const Vector3 found = c.object->GetComponent<engine::Collider>()->ClosestPoint(c.query);
        EXPECT_TRUE(Near(found, c.expected)) << c.object->name() << " " << found.x << " " << found.y << " " << found.z;
    }
}

TEST_F(PhysicsTest, BoundsAreTheWorldBoxAroundTheShape) {
    GameObject* box = Box("Box", {1, 2, 3}, {2, 4, 6});
    box->transform().SetEulerAngles({0, 90, 0});
    auto* collider = box->GetComponent<engine::BoxCollider>();
    EXPECT_TRUE(Near(collider->bounds().center, {1, 2, 3}));
    // The quarter turn swaps the x and z sizes: 2, 4, 6 becomes 6, 4, 2.
    EXPECT_TRUE(Near(collider->bounds().size(), {6, 4, 2}));
    collider->SetCenter({0, 1, 0});
    EXPECT_TRUE(Near(collider->bounds().center, {1, 3, 3}));
    // The box reaches 6 / 2 = 3 from its centre at x = 1, so x = 10 is pulled back to 4.
    EXPECT_TRUE(Near(collider->ClosestPointOnBounds({10, 3, 3}), {4, 3, 3}));
    EXPECT_THROW(collider->SetSize({1, -1, 1}), std::invalid_argument);
}

TEST_F(PhysicsTest, MeshColliderRefusesBrokenMeshesAndKeepsItsOwn) {
    auto good = std::make_shared<engine::MeshData>();
    good->positions = {{0, 0, 0}, {1, 0, 0}, {0, 0, 1}};
    good->indices = {0, 1, 2};
    auto* mesh = GameObject::Create("Mesh")->AddComponent<engine::MeshCollider>();
    mesh->SetSharedMesh(good);
    auto pastEnd = std::make_shared<engine::MeshData>(*good);
    // Three positions allow indices 0 to 2, so 3 points past the end; the other copy has two
    // indices, which make no whole triangle.
    pastEnd->indices = {0, 1, 3};
    auto partial = std::make_shared<engine::MeshData>(*good);
    partial->indices = {0, 1};
    EXPECT_THROW(mesh->SetSharedMesh(pastEnd), std::invalid_argument);
    EXPECT_THROW(mesh->SetSharedMesh(partial), std::invalid_argument);
    EXPECT_EQ(mesh->sharedMesh(), good);
    // The refused meshes must leave the first one in use: the query drops straight down onto its
    // triangle at y = 0.
    EXPECT_TRUE(Near(mesh->ClosestPoint({0.2f, 5, 0.2f}), {0.2f, 0, 0.2f}));
}

TEST_F(PhysicsTest, ConvexMeshOnABodyRestsOnTheGround) {
    auto cube = std::make_shared<engine::MeshData>();
    // The bits of i choose the signs of x, y and z, so corner 5 is (0.5, -0.5, 0.5). The triangle
    // indices below rely on this numbering.
    for (int i = 0; i < 8; ++i) cube->positions.push_back({i & 1 ? 0.5f : -0.5f, i & 2 ? 0.5f : -0.5f, i & 4 ? 0.5f : -0.5f});
    cube->indices = {0, 1, 2, 1, 3, 2, 4, 6, 5, 5, 6, 7, 0, 4, 1, 1, 4, 5, 2, 3, 6, 3, 7, 6, 0, 2, 4, 2, 6, 4, 1, 5, 3, 3, 5, 7};
    Box("Ground", {0, -0.5f, 0}, {20, 1, 20});
    GameObject* rock = GameObject::Create("Rock");
    rock->transform().SetPosition({0, 2, 0});
    rock->AddComponent<engine::MeshCollider>()->SetSharedMesh(cube);
    Body(rock);
    Steps(120);
    // The ground's top is at -0.5 + 0.5 = 0, so a cube of side 1 comes to rest with its centre at
    // 0.5.
    EXPECT_NEAR(rock->transform().position().y, 0.5f, 0.05f);
}

TEST(PlaneTest, RaycastGivesTheDistanceAlongTheRay) {
    // The plane x = 4, facing back towards the origin; the 7 has no influence, as the normal has
    // no y part.
    const engine::Plane plane({-1, 0, 0}, {4, 7, 0});
    const struct {
        Vector3 origin;
        Vector3 direction;
        bool hit;
        float enter;
    } cases[] = {
        {{0, 0, 0}, {1, 0, 0}, true, 4},
        {{0, 0, 0}, {2, 0, 0}, true, 4},         // the direction is normalised
        {{0, 0, 0}, {1, 1, 0}, true, 4 * std::sqrt(2.0f)},
        {{0, 0, 0}, {-1, 0, 0}, false, -4},      // pointing away: the distance behind
        {{0, 0, 0}, {0, 0, 1}, false, 0},        // parallel
    };
    for (const auto& c : cases) {
        // A start value that no case expects, so a miss must also write its distance: -4 behind
        // the ray, 0 when parallel.
        float enter = 99;
        EXPECT_EQ(plane.Raycast(engine::Ray(c.origin, c.direction), enter), c.hit);
        EXPECT_NEAR(enter, c.enter, 1e-4f);
    }
}

}  // namespace
