// The tunnel a drilling vehicle leaves: points along its way in the mound it went into, a
// tube swept along them, a puff at the way in and the way out.

#include <glm/geometric.hpp>

#include "engine/render/mesh_renderer.h"
#include "vehicle/ground_system.h"
#include "vehicle_fixture.h"

namespace vehicletest {
namespace {

TEST_F(VehicleTest, ADrillLeavesATunnelInTheMoundItWentThrough) {
    Ground(-50, 300);
    // Centred on x 20 and 12 long, the mound spans x 14 to 26, which the point limits further down
    // rely on.
    GameObject& mound = Box("Water", {20, 2.5f, 0}, {12, 5, 6}, true);
    PlayerControl& player = SpawnPlayer();
    GameObject* tunnel = GameObject::Create("Tunnel", &level->transform());
    // The tunnel stays inactive until the player and the puff are assigned, so the component never
    // runs without them.
    tunnel->SetActive(false);
    auto* renderer = tunnel->AddComponent<engine::MeshRenderer>();
    auto* ground = tunnel->AddComponent<game::GroundSystem>();
    ground->_player = &player;
    ground->_poof = engine::Resources::Load<GameObject>("Objects/Player/Poof");
    tunnel->SetActive(true);

    TakeOff(player, 30);
    // The frame limit turns a vehicle that never reaches the mound into a failed assertion instead
    // of an endless loop.
    for (int frame = 0; frame < 100 && !player.IsInGround(); ++frame) Step();
    ASSERT_TRUE(player.IsInGround());
    Step();
    // The tunnel was created under the level, so this parent shows that starting the dig moved it.
    EXPECT_EQ(tunnel->transform().parent(), &mound.transform()) << "the tunnel goes in the mound";
    EXPECT_TRUE(ground->Working());
    for (int frame = 0; frame < 100 && player.IsInGround(); ++frame) Step();
    Release();
    Step();

    const auto points = ground->Path()->GetPoints(engine::SplineSpace::World);
    ASSERT_GE(points.size(), 5u) << "a point about every unit through 12 of earth";
    for (size_t i = 1; i < points.size(); ++i) {
        // Neighbouring points keep at least the set range between them; the one percent slack
        // absorbs rounding.
        EXPECT_GE(glm::length(points[i].position - points[i - 1].position), ground->_range * 0.99f) << i;
        // The path may begin half a unit before the mound's near face at 14 and end up to 1.5 past
        // its far face at 26.
        EXPECT_GT(points[i].position.x, 13.5f);
        EXPECT_LT(points[i].position.x, 27.5f);
    }
    EXPECT_NE(renderer->sharedMesh(), nullptr);
    EXPECT_FALSE(ground->Generator()->mesh().positions.empty());
    int puffs = 0;
    // Puffs are counted among the level's direct children by their clone name, so one parented
    // elsewhere would be missed.
    for (int i = 0; i < level->transform().childCount(); ++i) {
        if (level->transform().GetChild(i)->gameObject()->name() == "Poof(Clone)") ++puffs;
    }
    EXPECT_GE(puffs, 2) << "one where the dig starts, one where it ends";
}

}  // namespace
}  // namespace vehicletest
