/*
 * Checks rays, sphere casts and bounds tests against colliders at known places, so that each
 * expected distance can be worked out by hand. Most tests share the trigger and wall built in
 * SetUp and vary the mask, the range or the treatment of triggers. Several change an object and
 * query again with no step between, because a query has to bring the physics world up to date by
 * itself. The last test casts onto a scaled triangle mesh.
 */
#include "physics_fixture.h"

namespace {

using engine::GameObject;
using engine::Physics;
using engine::QueryTriggerInteraction;
using engine::RaycastHit;
using engine::Vector3;
using physicstest::PhysicsTest;

// A trigger volume at x = 5 and a wall at x = 10, both 1 wide, on layers 0 and 3.
class QueryTest : public PhysicsTest {
protected:
    // Seen from the origin along +x, the near faces are at 5 - 0.5 = 4.5 for the trigger and 10 -
    // 0.5 = 9.5 for the wall.
    void SetUp() override {
        trigger = Box("Trigger", {5, 0, 0}, {1, 1, 1}, true);
        wall = Box("Wall", {10, 0, 0});
        wall->SetLayer(3);
    }
    GameObject* trigger = nullptr;
    GameObject* wall = nullptr;
};

TEST_F(QueryTest, RaycastFindsTheNearestColliderWithOrWithoutTriggers) {
    struct Case {
        QueryTriggerInteraction triggers;
        float maxDistance;
        uint32_t mask;
        const char* expected;  // null: no hit
        float distance;
    };
    // A range of 9 ends short of the wall's face at 9.5, and a range of 0 finds nothing. Masking
    // out layer 0 removes the trigger and leaves the wall; masking out layer 3 while ignoring
    // triggers leaves nothing to hit.
    const Case cases[] = {
        {QueryTriggerInteraction::Collide, engine::kInfinity, engine::kAllLayers, "Trigger", 4.5f},
        {QueryTriggerInteraction::UseGlobal, engine::kInfinity, engine::kAllLayers, "Trigger", 4.5f},
        {QueryTriggerInteraction::Ignore, engine::kInfinity, engine::kAllLayers, "Wall", 9.5f},
        {QueryTriggerInteraction::Ignore, 9.0f, engine::kAllLayers, nullptr, 0},
        {QueryTriggerInteraction::Collide, engine::kInfinity, ~(1u << 0), "Wall", 9.5f},
        {QueryTriggerInteraction::Ignore, engine::kInfinity, ~(1u << 3), nullptr, 0},
        {QueryTriggerInteraction::Collide, 0, engine::kAllLayers, nullptr, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.triggers) << " " << c.maxDistance << " " << c.mask);
        RaycastHit hit;
        const bool found = Physics::Raycast({0, 0, 0}, {1, 0, 0}, hit, c.maxDistance, c.mask, c.triggers);
        ASSERT_EQ(found, c.expected != nullptr);
        if (!found) continue;
        EXPECT_EQ(hit.collider->gameObject()->name(), c.expected);
        EXPECT_NEAR(hit.distance, c.distance, 1e-3f);
        // The ray starts at the origin and runs along x, so the x of the hit point equals the
        // distance.
        EXPECT_NEAR(hit.point.x, c.distance, 1e-3f);
        EXPECT_NEAR(hit.normal.x, -1.0f, 1e-3f);
        EXPECT_EQ(hit.transform(), &hit.collider->transform());
    }
    // With no trigger argument the global setting decides: once it is off, the same ray passes
    // through the trigger and reaches the wall.
    Physics::SetQueriesHitTriggers(false);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, hit));
    EXPECT_EQ(hit.collider->gameObject(), wall);
}

TEST_F(QueryTest, RaycastAllListsEveryColliderNearestFirst) {
    const auto hits = Physics::RaycastAll(engine::Ray({0, 0, 0}, {1, 0, 0}), engine::kInfinity, engine::kAllLayers,
                                          QueryTriggerInteraction::Collide);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].collider->gameObject(), trigger);
    EXPECT_EQ(hits[1].collider->gameObject(), wall);
    EXPECT_TRUE(Physics::RaycastAll(engine::Ray({0, 0, 0}, {-1, 0, 0})).empty());
}

TEST_F(QueryTest, SphereCastStopsWhereTheSphereFirstTouches) {
    RaycastHit hit;
    ASSERT_TRUE(Physics::SphereCast({0, 0, 0}, 0.5f, {1, 0, 0}, hit, engine::kInfinity, engine::kAllLayers,
                                    QueryTriggerInteraction::Collide));
    EXPECT_EQ(hit.collider->gameObject(), trigger);
    // The distance is how far the sphere's centre travels, 4.5 - 0.5 = 4.0, while the hit point
    // lies on the box's face at 4.5.
    EXPECT_NEAR(hit.distance, 4.0f, 1e-2f);
    EXPECT_NEAR(hit.point.x, 4.5f, 1e-2f);
    ASSERT_TRUE(Physics::SphereCast({0, 0, 0}, 0.5f, {1, 0, 0}, hit, engine::kInfinity, engine::kAllLayers,
                                    QueryTriggerInteraction::Ignore));
    EXPECT_EQ(hit.collider->gameObject(), wall);
    // A wide sphere passing beside the line still touches; a thin one misses.
    EXPECT_TRUE(Physics::SphereCast({0, 1.2f, 0}, 0.8f, {1, 0, 0}, hit));
    // The sides of the boxes are at y = 0.5, which is 0.7 below the path of the centre: a radius
    // of 0.8 reaches them and 0.6 does not.
    EXPECT_FALSE(Physics::SphereCast({0, 1.2f, 0}, 0.6f, {1, 0, 0}, hit));
    EXPECT_THROW(Physics::SphereCast({0, 0, 0}, -1, {1, 0, 0}, hit), std::invalid_argument);
}

TEST_F(QueryTest, CastsFindEachShapeOfABodyOnItsOwnLayer) {
    // A turned body with boxes ahead of and behind its centre and a ball above it, each
    // on a child object of its own layer: the casts meet the parts where the turn put them.
    GameObject* body = GameObject::Create("Body");
    body->transform().SetPosition({0, 0, 20});
    // A quarter turn about y carries local +z to world +x. Front therefore lies at x = 2, Back at
    // x = -2, and Top stays above the centre at y = 2.
    body->transform().SetRotation(glm::angleAxis(glm::radians(90.0f), Vector3(0, 1, 0)));
    // Without gravity, and with no step run in this test, the body stays exactly where it was put.
    Body(body, false, false);
    const auto part = [&](const char* name, Vector3 at, int layer) {
        GameObject* object = GameObject::Create(name, &body->transform());
        object->transform().SetLocalPosition(at);
        object->SetLayer(layer);
        return object;
    };
    part("Front", {0, 0, 2}, 5)->AddComponent<engine::BoxCollider>();
    part("Back", {0, 0, -2}, 6)->AddComponent<engine::BoxCollider>();
    part("Top", {0, 2, 0}, 7)->AddComponent<engine::SphereCollider>();
    // Level along -x through the boxes, or straight down onto the ball.
    const engine::Ray along({10, 0, 20}, {-1, 0, 0});
    const engine::Ray down({0, 10, 20}, {0, -1, 0});
    struct Case {
        // Refers to the rays declared above, which must outlive the table.
        const engine::Ray& ray;
        float radius;
        uint32_t mask;
        const char* expected;  // null: no hit
        float distance;
    };
    // From x = 10, Front's face at 2.5 is 7.5 away and Back's at -1.5 is 11.5 away. From y = 10,
    // the top of the ball at 2.5 is 7.5 away. A radius of 0.25 shortens each by 0.25, and a radius
    // of 0 acts as a plain ray.
    const Case cases[] = {
        {along, 0, engine::kAllLayers, "Front", 7.5f},      {along, 0, ~(1u << 5), "Back", 11.5f},
        {along, 0.25f, engine::kAllLayers, "Front", 7.25f}, {along, 0.25f, ~(1u << 5), "Back", 11.25f},
        {down, 0, engine::kAllLayers, "Top", 7.5f},         {down, 0.25f, engine::kAllLayers, "Top", 7.25f},
        {down, 0, ~(1u << 7), nullptr, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.ray.origin.y << " " << c.radius << " " << c.mask);
        RaycastHit hit;
        const bool found =
            Physics::SphereCast(c.ray.origin, c.radius, c.ray.direction, hit, engine::kInfinity, c.mask);
        // Handles an expected miss and both kinds of mismatch, then skips the checks below, which
        // need a real hit and a name that is not null.
        if (!found || !c.expected) {
            EXPECT_EQ(found, c.expected != nullptr);
            continue;
        }
        EXPECT_EQ(hit.collider->gameObject()->name(), c.expected);
        EXPECT_NEAR(hit.distance, c.distance, 2e-3f);
        // A value of 1 means the surface faces straight back along the ray.
        EXPECT_NEAR(glm::dot(hit.normal, -c.ray.direction), 1.0f, 1e-3f);
    }
    // The level ray runs at y = 0, below the ball's lowest point at 1.5, so only the two boxes are
    // listed.
    const auto hits = Physics::RaycastAll(along);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].collider->gameObject()->name(), "Front");
    EXPECT_EQ(hits[1].collider->gameObject()->name(), "Back");
}

TEST_F(QueryTest, SphereCastIntoABufferFillsUpToItsSize) {
    RaycastHit one[1];
    RaycastHit four[4];
    const Vector3 origin{0, 0, 0};
    // Two colliders lie on the path but the buffer holds one, so the count stops at 1 and the
    // entry kept is the nearer trigger.
    EXPECT_EQ(Physics::SphereCastNonAlloc(origin, 0.3f, {1, 0, 0}, one, engine::kInfinity, engine::kAllLayers,
                                          QueryTriggerInteraction::Collide),
              1);
    EXPECT_EQ(one[0].collider->gameObject(), trigger);
    EXPECT_EQ(Physics::SphereCastNonAlloc(origin, 0.3f, {1, 0, 0}, four, engine::kInfinity, engine::kAllLayers,
                                          QueryTriggerInteraction::Collide),
              2);
    EXPECT_EQ(four[1].collider->gameObject(), wall);
    EXPECT_EQ(Physics::SphereCastNonAlloc(origin, 0.3f, {1, 0, 0}, four, engine::kInfinity, engine::kAllLayers,
                                          QueryTriggerInteraction::Ignore),
              1);
    // The sphere would first touch the trigger after 4.5 - 0.3 = 4.2, beyond the range of 3.
    EXPECT_EQ(Physics::SphereCastNonAlloc(origin, 0.3f, {1, 0, 0}, four, 3.0f), 0);
}

TEST_F(QueryTest, QueriesSeeObjectsMovedSinceTheLastStep) {
    wall->transform().SetPosition({0, 0, 10});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_NEAR(hit.distance, 9.5f, 1e-3f);
}

// Queries between steps sync only what changed since the last query; each change here
// comes right after a query that saw the probe, and the next query must see the change.
TEST_F(QueryTest, EachQuerySeesChangesMadeSinceThePreviousQuery) {
    struct Case {
        const char* change;
        // A plain function pointer, so the lambdas in the table can't capture anything; what they
        // change must be reached through the probe.
        void (*apply)(GameObject& probe);
        float expected;  // distance along +x from the origin to the first solid hit; 0: none
    };
    // The distance is the probe's centre less its half width of 0.5, as in 7 - 0.5 = 6.5. Turned
    // by 45 degrees, the box points a corner at the ray, and half its diagonal is 0.7071: 20 -
    // 0.7071 = 19.2929, or 6.2929 from x = 7.
    const Case cases[] = {
        {"moved", [](GameObject& probe) { probe.transform().SetPosition({7, 0, 0}); }, 6.5f},
        {"parent moved",
         [](GameObject& probe) {
             GameObject* holder = GameObject::Create("Holder");
             probe.transform().SetParent(&holder->transform());
             // Only the parent moves here, yet the probe goes from 20 to 17, which puts its face
             // at 16.5.
             holder->transform().SetPosition({-3, 0, 0});
         },
         16.5f},
        {"turned", [](GameObject& probe) { probe.transform().SetLocalEulerAngles({0, 45, 0}); }, 19.2929f},
        {"turned, then moved",
         [](GameObject& probe) {
             probe.transform().SetLocalEulerAngles({0, 45, 0});
             probe.transform().SetPosition({7, 0, 0});
         },
         6.2929f},
        {"parent turned",
         [](GameObject& probe) {
             GameObject* holder = GameObject::Create("Holder");
             holder->transform().SetPosition({15, 0, 0});
             // Parenting keeps the probe at x = 20, which is 5 beyond the holder. The half turn
             // swings it to 15 - 5 = 10, so its face is at 9.5.
             probe.transform().SetParent(&holder->transform());
             holder->transform().SetLocalEulerAngles({0, 180, 0});
         },
         9.5f},
        {"layer masked out", [](GameObject& probe) { probe.SetLayer(4); }, 0},
        {"deactivated", [](GameObject& probe) { probe.SetActive(false); }, 0},
    };
    for (const Case& c : cases) {
        GameObject* probe = Box("Probe", {20, 0, 0});
        probe->SetLayer(5);
        RaycastHit hit;
        // Only the probe is on layer 5, so the trigger and the wall from SetUp can't answer these
        // rays.
        const uint32_t mask = 1u << 5;
        // This query also makes the world take in the probe as it stands, so that the change
        // applied next really is a later one.
        ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {1, 0, 0}, hit, engine::kInfinity, mask)) << c.change;
        EXPECT_NEAR(hit.distance, 19.5f, 1e-3f) << c.change;
        c.apply(*probe);
        const bool found = Physics::Raycast({0, 0, 0}, {1, 0, 0}, hit, engine::kInfinity, mask);
        if (c.expected == 0) {
            EXPECT_FALSE(found) << c.change;
        } else {
            ASSERT_TRUE(found) << c.change;
            EXPECT_NEAR(hit.distance, c.expected, 1e-3f) << c.change;
        }
        probe->transform().SetParent(nullptr);
        // The old probe must be gone before the next case: one left at x = 7 would stop the ray at
        // 6.5, ahead of the new probe at 20.
        probe->SetActive(false);
        GameObject::Destroy(probe);
        Steps(1);
    }
}

// A centred ball looks the same however it turns, so a turn alone is no news to the
// world; a turn followed by a move, or a turn that carries an off-centre ball, is.
TEST_F(QueryTest, ATurnedBallIsFoundWhereItsCentreWent) {
    const uint32_t mask = 1u << 5;
    // Gives 0 for a miss, which can't be mistaken for a hit here because no ball surface comes
    // that near the origin.
    const auto distance = [mask] {
        RaycastHit hit;
        return Physics::Raycast({0, 0, 0}, {1, 0, 0}, hit, engine::kInfinity, mask) ? hit.distance : 0.0f;
    };
    GameObject* ball = Ball("Ball", {20, 0, 0});
    ball->SetLayer(5);
    EXPECT_NEAR(distance(), 19.5f, 1e-3f);
    ball->transform().SetLocalEulerAngles({0, 90, 0});
    EXPECT_NEAR(distance(), 19.5f, 1e-3f) << "turned in place";
    ball->transform().SetLocalEulerAngles({0, 30, 0});
    // The turn before this must not hide the move: the surface has to be found at 7 - 0.5 = 6.5.
    ball->transform().SetPosition({7, 0, 0});
    EXPECT_NEAR(distance(), 6.5f, 1e-3f) << "turned, then moved";

    // The ball's object is at x = 7, so an offset of 2 puts the sphere at 9 and its surface at
    // 8.5. A half turn swings it to 5, with the surface at 4.5.
    ball->GetComponent<engine::SphereCollider>()->SetCenter({2, 0, 0});
    ball->transform().SetLocalEulerAngles({0, 0, 0});
    EXPECT_NEAR(distance(), 8.5f, 1e-3f);
    ball->transform().SetLocalEulerAngles({0, 180, 0});
    EXPECT_NEAR(distance(), 4.5f, 1e-3f) << "an off-centre ball swung round";

    ball->GetComponent<engine::SphereCollider>()->SetCenter({0, 0, 0});
    ball->transform().SetLocalEulerAngles({0, 45, 0});
    // The ray's mask still holds layer 5 alone, so the ball must drop out of the result even
    // though a turn came just before.
    ball->SetLayer(6);
    EXPECT_EQ(distance(), 0.0f) << "turned, then put on another layer";
}

TEST_F(QueryTest, AnyBoundsOverlapTellsWhetherAColliderMayLieInABox) {
    struct Case {
        const char* what;
        engine::Vector3 low, high;
        uint32_t mask;
        QueryTriggerInteraction triggers;
        bool expected;
    };
    // Touching counts as overlap: the second box ends at 9.5, exactly where the wall begins. Boxes
    // without height or depth are accepted too. The empty stretch from 6 to 9 lies between the
    // trigger's end at 5.5 and the wall.
    const Case cases[] = {
        {"the wall", {9, -1, -1}, {11, 1, 1}, engine::kAllLayers, QueryTriggerInteraction::Ignore, true},
        {"a box only touching the wall's side", {8, 0, 0}, {9.5f, 0, 0}, engine::kAllLayers,
         QueryTriggerInteraction::Ignore, true},
        {"the wall's layer left out", {9, -1, -1}, {11, 1, 1}, ~(1u << 3), QueryTriggerInteraction::Collide, false},
        {"the trigger", {4, 0, 0}, {6, 0, 0}, engine::kAllLayers, QueryTriggerInteraction::Collide, true},
        {"the trigger, triggers ignored", {4, 0, 0}, {6, 0, 0}, engine::kAllLayers, QueryTriggerInteraction::Ignore,
         false},
        {"empty space between them", {6, -1, -1}, {9, 1, 1}, engine::kAllLayers, QueryTriggerInteraction::Collide,
         false},
    };
    for (const Case& c : cases) {
        engine::Bounds box;
        box.SetMinMax(c.low, c.high);
        EXPECT_EQ(Physics::AnyBoundsOverlap(box, c.mask, c.triggers), c.expected) << c.what;
    }
    engine::Bounds behind;
    behind.SetMinMax({-6, -1, -1}, {-4, 1, 1});
    EXPECT_FALSE(Physics::AnyBoundsOverlap(behind));
    // The wall now spans -5.5 to -4.5, inside the box that was just found empty, and no step has
    // run since.
    wall->transform().SetPosition({-5, 0, 0});
    EXPECT_TRUE(Physics::AnyBoundsOverlap(behind)) << "a collider moved since the last query";
}

TEST_F(QueryTest, RaysHitStaticMeshTriangles) {
    auto mesh = std::make_shared<engine::MeshData>();
    mesh->positions = {{-1, 0, -1}, {1, 0, -1}, {1, 0, 1}, {-1, 0, 1}};
    // Two triangles share the diagonal from corner 0 to corner 2 and together form a flat square 2
    // wide.
    mesh->indices = {0, 2, 1, 0, 3, 2};
    GameObject* floor = GameObject::Create("Floor");
    floor->transform().SetPosition({0, -2, 20});
    // The scale widens the square to 3 either side of its centre. The ray at x = 2.5 would miss
    // the unscaled mesh, so a hit proves the scale is applied.
    floor->transform().SetLocalScale({3, 1, 3});
    floor->AddComponent<engine::MeshCollider>()->SetSharedMesh(mesh);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({2.5f, 0, 22}, {0, -1, 0}, hit));
    EXPECT_EQ(hit.collider->gameObject(), floor);
    EXPECT_NEAR(hit.distance, 2.0f, 1e-3f);
    // Either direction of the normal is accepted; only its being vertical matters.
    EXPECT_NEAR(std::abs(hit.normal.y), 1.0f, 1e-3f);
    EXPECT_FALSE(Physics::Raycast({3.5f, 0, 22}, {0, -1, 0}, hit));  // past the scaled edge at 3
}

}  // namespace
