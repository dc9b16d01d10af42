// The buff buttons of the main screen over the shipped buffs: the next level and its
// price, a purchase for exactly the price, one level per quick double press, the Max view,
// and a purchase undone when it cannot be saved.

#include <gtest/gtest.h>

#include "market/buffs.h"
#include "market/inventory.h"
#include "save/save.h"
#include "screens/buff_presenter.h"
#include "screens/main_window.h"
#include "support/screens_fixture.h"

namespace screenstest {
namespace {

using game::EnumBuffType;
using game::EnumConsumable;

class BuffPresenterTest : public ScreensTest {
protected:
    game::BuffPresenter* Turbo() {
        auto* main = windows->ShowWindow<game::MainWindow>();
        Frames(1, 0.02);
        return main->gameObject()->GetComponentInChildren<game::BuffPresenter>();
    }
    uint32_t coins() { return game::Save::Inventory().GetConsumableItemAmount(EnumConsumable::COIN); }
    uint32_t level() { return game::Save::Buffs().GetLevel(EnumBuffType::BUFF1); }
};

TEST_F(BuffPresenterTest, ANewBuffOffersLevelOneAndExactlyThePriceBuysIt) {
    root->LoadGameState();
    game::BuffPresenter* turbo = Turbo();
    ASSERT_NE(turbo, nullptr);
    EXPECT_EQ(turbo->_title->text(), "Speed +5%") << "what the next level gives";
    EXPECT_EQ(turbo->_level->text(), "1");
    EXPECT_EQ(turbo->_price->text(), "150");
    EXPECT_TRUE(turbo->ShowsNotEnough());

    game::Save::Inventory().AddConsumableItem(EnumConsumable::COIN, 150);
    Frames(1, 0.02);
    EXPECT_FALSE(turbo->ShowsNotEnough());
    turbo->TryBuy();
    turbo->TryBuy();  // the same press, within a tenth of a second
    Frames(1, 0.02);
    EXPECT_EQ(coins(), 0u);
    EXPECT_EQ(level(), 1u);
    EXPECT_EQ(turbo->_level->text(), "2");
    EXPECT_EQ(turbo->_price->text(), "300");
}

TEST_F(BuffPresenterTest, AtTheLastLevelTheButtonShowsMaxAndCannotBePressed) {
    for (int i = 0; i < 5; ++i) game::Save::Buffs().UpgradeLevel(EnumBuffType::BUFF1);
    game::BuffPresenter* turbo = Turbo();
    EXPECT_TRUE(turbo->ShowsMax());
    EXPECT_EQ(turbo->_level->text(), "5");
    EXPECT_EQ(turbo->_message->text(), "Max");
    EXPECT_FALSE(turbo->GetComponent<engine::Button>()->interactable());
}

TEST_F(BuffPresenterTest, APurchaseThatCannotBeSavedIsUndone) {
    // No save manager yet: every save fails.
    game::BuffPresenter* turbo = Turbo();
    game::Save::Inventory().AddConsumableItem(EnumConsumable::COIN, 400);
    turbo->TryBuy();
    Frames(1, 0.02);
    EXPECT_EQ(coins(), 400u);
    EXPECT_EQ(level(), 0u);
    EXPECT_TRUE(turbo->_message->gameObject()->activeSelf());
    EXPECT_EQ(turbo->_message->text(), "Not saved");
}

}  // namespace
}  // namespace screenstest
