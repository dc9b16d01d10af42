// The vehicle wears the equipped skin's look, and a change of skin leaves nothing of the
// old look behind (colours and part sizes come back from the vehicle's template first).

#include "app/equipped_skin.h"

#include <gtest/gtest.h>

#include "engine/render/mesh_renderer.h"
#include "market/inventory.h"
#include "save/save.h"
#include "support/screens_fixture.h"
#include "util/assets.h"

namespace screenstest {
namespace {

constexpr uint32_t kOcean = 1002;  // blue, no part resized
constexpr uint32_t kGold = 1009;   // gold, a taller roof

class EquippedSkinTest : public ScreensTest {
protected:
    void Equip(uint32_t skin) {
        game::Save::Inventory().AddPurchaseItem(skin, 1);
        game::Save::Inventory().TryEquipItem(skin);
    }
    static engine::MeshRenderer& Part(engine::GameObject& vehicle, std::string_view path) {
        return *vehicle.transform().Find(path)->gameObject()->GetComponent<engine::MeshRenderer>();
    }
};

TEST_F(EquippedSkinTest, TheVehicleWearsTheEquippedLookAndANewSkinReplacesItWhole) {
    auto* vehicle = game::Assets::Create<engine::GameObject>("Objects/Player/Player");
    const engine::Color ownBody = Part(*vehicle, "Models/Car/Body").color;
    const engine::Vector3 ownRoof = vehicle->transform().Find("Models/Car/Roof")->localScale();
    game::DressInEquippedSkin(*vehicle);
    EXPECT_EQ(Part(*vehicle, "Models/Car/Body").color, ownBody) << "nothing equipped: its own colours";

    Equip(kGold);
    game::DressInEquippedSkin(*vehicle);
    EXPECT_EQ(Part(*vehicle, "Models/Car/Body").color, (engine::Color{1, 0xC1 / 255.0f, 0x07 / 255.0f, 1}));
    EXPECT_FLOAT_EQ(vehicle->transform().Find("Models/Car/Roof")->localScale().y, ownRoof.y * 1.6f);
    game::DressInEquippedSkin(*vehicle);
    EXPECT_FLOAT_EQ(vehicle->transform().Find("Models/Car/Roof")->localScale().y, ownRoof.y * 1.6f)
        << "dressing again does not grow the roof again";

    Equip(kOcean);
    game::DressInEquippedSkin(*vehicle);
    EXPECT_EQ(Part(*vehicle, "Models/Car/Body").color, (engine::Color{0x1E / 255.0f, 0x88 / 255.0f, 0xE5 / 255.0f, 1}));
    EXPECT_FLOAT_EQ(vehicle->transform().Find("Models/Car/Roof")->localScale().y, ownRoof.y) << "the gold roof is gone";
}

}  // namespace
}  // namespace screenstest
