// The bomber that a track trigger sends: who sets the trigger off, the flight to its
// target point and on, and its bombs.

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "boss/helicopter_control.h"
#include "boss/trig_helicopter.h"
#include "engine/physics/rigidbody.h"
#include "engine/resources/resources.h"
#include "opponents/helicopter_bombs.h"
#include "../vehicle/vehicle_fixture.h"

namespace bosstest {
namespace {

using engine::GameObject;
using engine::Vector3;

// Sets up a trigger at the origin with an inactive bomber as its template. The tests push parts
// through the trigger and look at the copies it sends, not at the template.
class BomberTest : public vehicletest::VehicleTest {
protected:
    void SetUp() override {
        VehicleTest::SetUp();
        GameObject* original = GameObject::Create("Bomber", &level->transform());
        original->SetActive(false);
        bomber = original->AddComponent<game::HelicopterControl>();
        bomber->bomb = engine::Resources::Load<game::HelicopterBombs>("Objects/Hazards/Bomb");
        // Three bombs at 0.2 s apart, few enough for a test to see the supply run out.
        bomber->bombs = 3;
        bomber->bombCounter = 0.2f;
        GameObject& volume = Box("Default", {0, 1, 0}, {2, 2, 2}, true);
        trigger = volume.AddComponent<game::TrigHelicopter>();
        trigger->helicopter = bomber;
        trigger->spawnPoint = GameObject::Create("Spawn", &level->transform());
        trigger->spawnPoint->transform().SetPosition({-20, 10, 0});
        trigger->targetPoint = GameObject::Create("Target", &level->transform());
        // The target is 20 units from the spawn point at the same height, so the flight there is
        // level and runs along +x.
        trigger->targetPoint->transform().SetPosition({0, 10, 0});
    }
    // A vehicle part on the layer passes through the trigger.
    void PassThrough(const char* layer) {
        GameObject& part = Box(layer, {-10, 1, 0}, {1, 1, 1}, false);
        // A kinematic body is not moved by forces, so the part is exactly where the test puts it:
        // before the trigger, inside it, then beyond.
        part.AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
        Step();
        part.transform().SetPosition({0, 1, 0});
        Step(2);
        part.transform().SetPosition({10, 1, 0});
        Step(2);
    }
    std::vector<game::HelicopterControl*> Bombers() const {
        std::vector<game::HelicopterControl*> flying;
        for (auto* control : level->GetComponentsInChildren<game::HelicopterControl>()) {
            // The template is a child of the level as well and must not be counted as sent.
            if (control != bomber) flying.push_back(control);
        }
        return flying;
    }

    game::HelicopterControl* bomber = nullptr;
    game::TrigHelicopter* trigger = nullptr;
};

// The count goes 1, 1 for two drill parts, then 2, 3 for two car parts, and a part on another
// layer leaves it at 3.
TEST_F(BomberTest, ACarPartSendsABomberEveryTimeADrillPartOnlyTheFirstTime) {
    PassThrough("NotCar");
    EXPECT_EQ(Bombers().size(), 1u);
    PassThrough("NotCar");
    EXPECT_EQ(Bombers().size(), 1u) << "once";
    PassThrough("Car");
    PassThrough("Car");
    EXPECT_EQ(Bombers().size(), 3u);
    PassThrough("Default");
    EXPECT_EQ(Bombers().size(), 3u);
}

TEST_F(BomberTest, TheBomberFliesToItsPointThenOnDroppingItsBombsApart) {
    PassThrough("Car");
    // An assertion that ends the test, because front() on an empty list is undefined.
    ASSERT_EQ(Bombers().size(), 1u);
    game::HelicopterControl& flying = *Bombers().front();
    EXPECT_TRUE(flying.spawnBomb);
    EXPECT_FALSE(flying.pointActive);
    // The way takes 1 s, or 50 steps of 0.02 s. PassThrough has already run 4 steps since the part
    // entered, so this makes 49, just short of arrival, and the next 10 go past it.
    Step(45);  // 20 units at 20 a second, from a little after the spawn
    EXPECT_FALSE(flying.pointActive);
    EXPECT_TRUE(level->GetComponentsInChildren<game::HelicopterBombs>().empty()) << "no bombs on the way there";
    Step(10);
    EXPECT_TRUE(flying.pointActive);
    const Vector3 reached = flying.transform().position();
    Step(5);
    EXPECT_GT(flying.transform().position().x, reached.x + 1) << "on along its forward axis, +x";
    const size_t dropped = level->GetComponentsInChildren<game::HelicopterBombs>().size();
    EXPECT_GE(dropped, 1u);
    EXPECT_LE(dropped, 2u) << "0.2 s apart";
    // 0.8 s is time enough for the bombs that are left at 0.2 s each.
    Step(40);
    EXPECT_EQ(flying.bombs, 0);
    // Two more bomb intervals: the count has to stop at 0 and not go negative.
    Step(20);
    EXPECT_EQ(flying.bombs, 0) << "and no more";
}

}  // namespace
}  // namespace bosstest
