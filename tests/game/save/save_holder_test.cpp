// The static holder of the progress, the inventory and the buffs: made together on first
// use once the catalogue exists, the same objects afterwards, fresh ones after a reset,
// and all three carried through the save file from one run to the next.

#include "app/player_progress.h"
#include "market/buffs.h"
#include "market/inventory.h"
#include "save/save.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/errors.h"
#include "engine/platform/application.h"
#include "save/game_data.h"
#include "support/meta_fixture.h"

namespace game::meta_test {
namespace {

class SaveHolderTest : public MetaTest {};

TEST_F(SaveHolderTest, TheObjectsWaitForTheCatalogueAndThenStay) {
    EXPECT_THROW(Save::Inventory(), engine::NullReferenceException) << "the progress is made first";
    EXPECT_THROW(Save::Buffs(), engine::NullReferenceException) << "the progress is made first";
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

// The whole road: play, the save manager writing the file, a new run reading it.
class SaveFileTest : public MetaTest {
protected:
    void SetUp() override {
        engine_test::WriteText(dir.Path() / "machine-id", "0123456789abcdef0123456789abcdef\n");
        engine::ApplicationConfig config;
        config.dataDir = dir.Path().string();
        config.machineIdPath = (dir.Path() / "machine-id").string();
        engine::Application::Configure(config);
    }
    void TearDown() override {
        MetaTest::TearDown();
        engine::Application::Reset();
    }

    // One run of the game: fresh holder objects, registered and loaded from the file.
    LoadOrCreateStatus StartRun(GameData& gameData) {
        Save::Reset();
        gameData.UnregisterPersistentStructures();
        IPersistent* const structures[] = {&Save::Progress(), &Save::Inventory(), &Save::Buffs()};
        gameData.RegisterPersistentStructures(structures);
        return gameData.TryLoadOrCreateNew().Status;
    }

    const std::filesystem::path file = dir.Path() / "game.dat";
};

TEST_F(SaveFileTest, ProgressCoinsItemsAndBuffLevelsSurviveARestart) {
    LoadSettings(TutorialCatalogue(), BuffsOf({{EnumBuffType::BUFF1, 3}, {EnumBuffType::BUFF2, 3}}));
    {
        GameData gameData(file, "test");
        ASSERT_EQ(StartRun(gameData), LoadOrCreateStatus::NEW);
        for (int win = 0; win < 3; ++win) Save::Progress().IncLevel();
        ASSERT_EQ(Save::Progress().LevelId(), 3u);
        Save::Inventory().AddConsumableItem(EnumConsumable::COIN, 120);
        Save::Inventory().AddPurchaseItem(kRedSkin, 1);
        Save::Inventory().TryEquipItem(kRedSkin);
        Save::Buffs().UpgradeLevel(EnumBuffType::BUFF2);
        Save::Buffs().UpgradeLevel(EnumBuffType::BUFF2);
        ASSERT_TRUE(gameData.SaveLocal().IsOk());
    }

    GameData gameData(file, "test");
    ASSERT_EQ(StartRun(gameData), LoadOrCreateStatus::LOAD);
    EXPECT_EQ(Save::Progress().Level(), 3u);
    EXPECT_EQ(Save::Progress().LevelId(), 3u);
    EXPECT_TRUE(Save::Progress().TutorialIsOver().Value());
    EXPECT_EQ(Save::Inventory().GetConsumableItemAmount(EnumConsumable::COIN), 120u);
    EXPECT_TRUE(Save::Inventory().IsPurchasedItem(kRedSkin));
    EXPECT_TRUE(Save::Inventory().IsEquippedItem(kRedSkin));
    EXPECT_EQ(Save::Buffs().GetLevel(EnumBuffType::BUFF2), 2u);
    EXPECT_EQ(Save::Buffs().GetLevel(EnumBuffType::BUFF1), 0u);
}

}  // namespace
}  // namespace game::meta_test
