// The static holder of the progress, the inventory and the buffs: made together on first
// use once the catalogue exists, the same objects afterwards, fresh ones after a reset.

#include "save/save.h"

#include <gtest/gtest.h>

#include "engine/core/errors.h"
#include "meta_fixture.h"

namespace game::meta_test {
namespace {

class SaveHolderTest : public MetaTest {};

TEST_F(SaveHolderTest, TheObjectsWaitForTheCatalogueAndThenStay) {
    EXPECT_THROW(Save::Inventory(), engine::NullReferenceException) << "the progress is made first";
    LoadSettings();
    Inventory& inventory = Save::Inventory();
    inventory.AddConsumableItem(EnumConsumable::COIN, 7);
    EXPECT_EQ(&Save::Inventory(), &inventory);
    EXPECT_EQ(Save::Inventory().GetConsumableItemAmount(EnumConsumable::COIN), 7u);
    EXPECT_FALSE(Save::Progress().TutorialIsOver().Value());
    EXPECT_EQ(Save::Buffs().GetLevel(EnumBuffType::BUFF1), 0u);

    Save::Reset();
    EXPECT_EQ(Save::Inventory().GetConsumableItemAmount(EnumConsumable::COIN), 0u) << "empty until loaded";
}

}  // namespace
}  // namespace game::meta_test
