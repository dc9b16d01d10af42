// Bought buff levels act on play: Turbo speeds up every form, Armor raises the hit
// points, Magnet adds a share of a won level's coins; a buff never bought changes nothing.

#include "app/buff_effects.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "market/buffs.h"
#include "save/save.h"
#include "support/meta_fixture.h"
#include "vehicle/health_component.h"
#include "vehicle/player_control.h"

namespace game::meta_test {
namespace {

// Buys buff levels in the save, applies them to a bare vehicle and compares its speeds, hit points
// and bonus coins with the values from before. The config built here gives three buffs two levels
// each, worth 1.1 and 1.5, and these act as multipliers. The fixture loads it before a test
// upgrades anything.
ConfGameBuffs ShippedLikeBuffs() {
    ConfGameBuffs config = BuffsOf({{EnumBuffType::BUFF1, 2}, {EnumBuffType::BUFF2, 2}, {EnumBuffType::BUFF3, 2}});
    for (ConfBuff& buff : *config.buffs) {
        (*buff.progression.levels)[0].value = 1.1f;
        (*buff.progression.levels)[1].value = 1.5f;
    }
    return config;
}

class BuffEffectsTest : public MetaTest {
protected:
    BuffEffectsTest() {
        LoadSettings(TutorialCatalogue(), ShippedLikeBuffs());
        vehicle = engine::GameObject::Create("Vehicle");
        vehicle->AddComponent<HealthComponent>()->_maxHealth = 50;
        control = vehicle->AddComponent<PlayerControl>();
    }

    engine::GameObject* vehicle = nullptr;
    PlayerControl* control = nullptr;
};

TEST_F(BuffEffectsTest, NothingBoughtLeavesPlayAsItIs) {
    // Applying the buffs writes into the component itself, so the original speed has to be read
    // first.
    const float car = control->carSpeed;
    ApplyBuffsToVehicle(*vehicle);
    EXPECT_EQ(control->carSpeed, car);
    EXPECT_EQ(vehicle->GetComponent<HealthComponent>()->MaxHealth(), 50);
    // The function returns only the extra coins, not the total, so without the buff it gives 0
    // rather than 40.
    EXPECT_EQ(MagnetBonusCoins(40), 0);
}

TEST_F(BuffEffectsTest, EachBoughtLevelChangesItsValue) {
    const float car = control->carSpeed;
    const float plane = control->planeSpeed;
    const float drill = control->drillSpeed;
    Save::Buffs().UpgradeLevel(EnumBuffType::BUFF1);
    Save::Buffs().UpgradeLevel(EnumBuffType::BUFF2);
    // The second upgrade replaces the first level's value instead of adding to it: 50 * 1.5 = 75,
    // where stacking both would give 50 * 1.1 * 1.5 = 82.5.
    Save::Buffs().UpgradeLevel(EnumBuffType::BUFF2);
    Save::Buffs().UpgradeLevel(EnumBuffType::BUFF3);
    ApplyBuffsToVehicle(*vehicle);
    EXPECT_FLOAT_EQ(control->carSpeed, car * 1.1f) << "Turbo, level 1";
    EXPECT_FLOAT_EQ(control->planeSpeed, plane * 1.1f);
    EXPECT_FLOAT_EQ(control->drillSpeed, drill * 1.1f);
    auto* health = vehicle->GetComponent<HealthComponent>();
    EXPECT_FLOAT_EQ(health->MaxHealth(), 75) << "Armor, level 2";
    EXPECT_FLOAT_EQ(health->Health(), 75) << "and the race starts at full health";
    // Only the part of the multiplier above 1 counts: 40 * (1.1 - 1) = 4.
    EXPECT_EQ(MagnetBonusCoins(40), 4) << "Magnet, level 1: a tenth more coins";
    EXPECT_EQ(MagnetBonusCoins(0), 0);
}

}  // namespace
}  // namespace game::meta_test
