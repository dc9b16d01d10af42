// The three form models hold together: every part touches another part of its model, so
// nothing floats beside the vehicle or sticks out of it on its own (the car once carried a
// loose black bar behind its cabin that read as a rod on the main screen).

#include <string>

#include "engine/render/mesh_renderer.h"
#include "vehicle_fixture.h"

namespace {

using engine::Aabb;
using engine::GameObject;
using game::PlayerControl;

bool Touch(const Aabb& a, const Aabb& b) {
    constexpr float kSlack = 1e-3f;
    for (int axis = 0; axis < 3; ++axis) {
        if (a.min[axis] > b.max[axis] + kSlack || b.min[axis] > a.max[axis] + kSlack) return false;
    }
    return true;
}

class VehicleModelsTest : public vehicletest::VehicleTest {};

TEST_F(VehicleModelsTest, EveryPartOfEachFormTouchesAnotherPart) {
    PlayerControl& player = SpawnPlayer();
    for (const engine::Ref<GameObject>& model : player.objects) {
        const auto parts = model->GetComponentsInChildren<engine::MeshRenderer>(true);
        ASSERT_GE(parts.size(), 2u) << model->name();
        for (engine::MeshRenderer* part : parts) {
            bool touches = false;
            for (engine::MeshRenderer* other : parts) {
                touches = touches || (other != part && Touch(part->bounds(), other->bounds()));
            }
            EXPECT_TRUE(touches) << model->name() << "/" << part->gameObject()->name() << " stands apart from the rest";
        }
    }
}

}  // namespace
