/*
 * Checks how layers are named, masked and kept apart. The table tests parse JSON text or a file
 * into a table and read back names, masks and the collision matrix. The simulation tests then put
 * boxes and balls on layers, switch pairs off, run fixed steps and judge the filter by whether a
 * body rests on the ground or sinks through it. Names go through the table in force, which is
 * shared state, so a test that swaps it must put the old one back.
 */
#include <filesystem>
#include <fstream>

#include "physics_fixture.h"

namespace {

using engine::GameObject;
using engine::LayerMask;
using engine::LayerTable;
using physicstest::PhysicsTest;

// Puts the project's table in force for one test and the previous one back after it.
class ProjectLayers {
public:
    ProjectLayers() : saved_(LayerTable::Active()) {
        // The file is parsed before the swap, so if it throws, the table in force is still the old
        // one, and no destructor needs to run.
        LayerTable::SetActive(LayerTable::FromFile(std::string(TRIFORM_TEST_ASSETS) + "/ProjectSettings/layers.json"));
    }
    ~ProjectLayers() { LayerTable::SetActive(saved_); }

private:
    LayerTable saved_;
};

TEST(LayerTableTest, TheProjectTableNamesTheGamesLayers) {
    ProjectLayers project;
    EXPECT_EQ(LayerMask::NameToLayer("Water"), 4);
    EXPECT_EQ(LayerMask::NameToLayer("Car"), 8);
    EXPECT_EQ(LayerMask::NameToLayer("NotCar"), 9);
    EXPECT_EQ(LayerMask::NameToLayer("Ground"), 10);
    // These names are tested by a round trip, not by a fixed number. The assertion stops the test
    // at a missing name, before -1 can be used as an index.
    for (const char* name : {"Objects", "Projectiles", "Helicopter", "fx"}) {
        const int layer = LayerMask::NameToLayer(name);
        ASSERT_GE(layer, 0) << name;
        EXPECT_EQ(LayerMask::LayerToName(layer), name);
    }
    EXPECT_EQ(LayerMask::NameToLayer("NoSuchLayer"), -1);
    // Index 31 is in range but unnamed, while 40 is past the last layer; both give an empty name
    // and neither throws.
    EXPECT_EQ(LayerMask::LayerToName(31), "");
    EXPECT_EQ(LayerMask::LayerToName(40), "");
    EXPECT_EQ(LayerMask::GetMask("Car", "NotCar").value, (1u << 8) | (1u << 9));
    // An unknown name adds no bit, so the mask holds Ground alone.
    EXPECT_EQ(LayerMask::GetMask("Ground", "NoSuchLayer").value, 1u << 10);
    EXPECT_TRUE(LayerMask::GetMask("Car").Contains(8));
    EXPECT_FALSE(LayerMask::GetMask("Car").Contains(9));
}

TEST(LayerTableTest, BadLayerFilesAreRefusedWithTheReason) {
    const struct {
        const char* text;
        // A fragment that the error message must contain, next to the source name passed to the
        // parser.
        const char* reason;
    } cases[] = {
        {"{", "not valid JSON"},
        {R"({"names": {}})", "\"layers\" object"},
        {R"({"layers": {"32": "Far"}})", "\"32\" is not a layer index"},
        {R"({"layers": {"x1": "Odd"}})", "\"x1\" is not a layer index"},
        {R"({"layers": {"3": 7}})", "not a text"},
        {R"({"layers": {"3": "Same", "6": "Same"}})", "two layers are named \"Same\""},
        {R"({"layers": {"3": "A"}, "ignoredCollisions": [["A", "B"]]})", "no layer is named \"B\""},
        {R"({"layers": {"3": "A"}, "ignoredCollisions": [["A"]]})", "pair of layers"},
        {R"({"layers": {"3": "A"}, "ignoredCollisions": [[3, 99]]})", "99 is outside"},
    };
    for (const auto& c : cases) {
        try {
            LayerTable::FromJson(c.text, "test table");
            // Reached only when the text was accepted. It records a failure without ending the
            // loop, so the remaining cases still run.
            ADD_FAILURE() << "accepted " << c.text;
        } catch (const std::runtime_error& error) {
            EXPECT_NE(std::string(error.what()).find(c.reason), std::string::npos) << error.what();
            EXPECT_NE(std::string(error.what()).find("test table"), std::string::npos) << error.what();
        }
    }
    EXPECT_THROW(LayerTable::FromFile("/no/such/layers.json"), std::runtime_error);
    EXPECT_THROW(LayerTable::FromFile("/dev/zero"), std::runtime_error);  // endless: refused, not read
    EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);  // the table in force is untouched
}

TEST(LayerTableTest, IgnoredPairsFromTheFileLeaveTheMatrix) {
    // A pair may mix a name and an index: "A" is layer 3, so this switches off 3 against 6, in
    // both orders.
    const LayerTable table = LayerTable::FromJson(R"({"layers": {"3": "A", "6": "B"}, "ignoredCollisions": [["A", 6]]})");
    EXPECT_FALSE(table.Collides(3, 6));
    EXPECT_FALSE(table.Collides(6, 3));
    EXPECT_TRUE(table.Collides(3, 3));
    EXPECT_EQ(table.Name(0), "");  // a file names every layer it wants
}

TEST_F(PhysicsTest, CollisionMatrixDecidesWhatFallsThrough) {
    // The slab is 1 thick and centred at -0.5, so its top is at y = 0 and a unit box rests on it
    // at y = 0.5.
    GameObject* ground = Box("Ground", {0, -0.5f, 0}, {40, 1, 40});
    ground->SetLayer(10);
    GameObject* ghost = Box("Ghost", {0, 2, 0});
    ghost->SetLayer(31);  // the top bit of the masks
    Body(ghost);
    GameObject* crate = Box("Crate", {5, 2, 0});
    crate->SetLayer(30);
    Body(crate);
    GameObject* gate = Box("Gate", {10, 0, 0}, {2, 2, 2}, true);
    gate->SetLayer(30);
    GameObject* ball = Ball("Ball", {10, 0, 0});
    ball->SetLayer(31);
    Body(ball, true);
    auto* gateLog = Listen(gate, "gate");
    // Layer 31 now ignores both the ground and the gate, while 30 against 10 stays on. The ghost
    // must therefore sink and the crate must land.
    engine::Physics::IgnoreLayerCollision(10, 31);
    engine::Physics::IgnoreLayerCollision(30, 31);
    EXPECT_TRUE(engine::Physics::GetIgnoreLayerCollision(31, 10));
    Steps(60);
    EXPECT_LT(ghost->transform().position().y, -1.0f);
    EXPECT_NEAR(crate->transform().position().y, 0.5f, 0.05f);
    EXPECT_EQ(gateLog->Count("Enter"), 0);

    // Collisions come back for the ball in the gate as soon as the matrix allows them.
    engine::Physics::IgnoreLayerCollision(30, 31, false);
    Steps(1);
    // Neither the gate nor the ball was moved by the test, so this one enter comes from the
    // changed matrix.
    EXPECT_EQ(gateLog->Count("Enter"), 1);
    EXPECT_THROW(engine::Physics::IgnoreLayerCollision(0, 32), std::out_of_range);
}

TEST_F(PhysicsTest, ChangingAnObjectsLayerRefiltersItsShapes) {
    GameObject* ground = Box("Ground", {0, -0.5f, 0}, {40, 1, 40});
    ground->SetLayer(10);
    engine::Physics::IgnoreLayerCollision(10, 9);
    // A body whose child model moves between layers, as the vehicle's drill model does.
    GameObject* vehicle = GameObject::Create("Vehicle");
    vehicle->transform().SetPosition({0, 3, 0});
    Body(vehicle);
    GameObject* model = GameObject::Create("Model", &vehicle->transform());
    model->AddComponent<engine::BoxCollider>();
    // The collider sits on the child, so it is the child's layer, not the vehicle's, that decides
    // the contact with the ground.
    model->SetLayer(9);
    Steps(50);
    EXPECT_LT(vehicle->transform().position().y, 0.0f);  // sinking through the ground
    vehicle->transform().SetPosition({0, 3, 0});
    // Layer 8 was never set to ignore layer 10, so the same shape must now land.
    model->SetLayer(8);
    Steps(60);
    EXPECT_NEAR(vehicle->transform().position().y, 0.5f, 0.05f);
}

TEST_F(PhysicsTest, IgnoreCollisionStopsAnExistingContact) {
    GameObject* ground = Box("Ground", {0, -0.5f, 0}, {20, 1, 20});
    GameObject* crate = Box("Crate", {0, 0.6f, 0});
    Body(crate);
    Steps(30);
    // Makes sure the crate is resting on the ground before the pair is ignored; otherwise no
    // existing contact would be tested.
    ASSERT_NEAR(crate->transform().position().y, 0.5f, 0.02f);
    engine::Physics::IgnoreCollision(*crate->GetComponent<engine::Collider>(), *ground->GetComponent<engine::Collider>());
    Steps(30);
    EXPECT_LT(crate->transform().position().y, -0.5f);
}

}  // namespace
