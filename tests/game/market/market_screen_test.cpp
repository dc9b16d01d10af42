// The market over the shipped configuration: sections and shops, what a tap on a card
// does (select, equip, buy, NoMoney, confirmation), pages of nine, the 3D preview, and a
// purchase saved at once or undone when the save fails.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/g.h"
#include "config/configs.h"
#include "engine/render/mesh_renderer.h"
#include "generated/enum_helper.h"
#include "market/base_market_section_ui.h"
#include "market/base_shop.h"
#include "market/confirmation_window.h"
#include "market/inventory.h"
#include "market/item_preview_container.h"
#include "market/item_previewers.h"
#include "market/market.h"
#include "market/market_ui.h"
#include "save/game_data.h"
#include "save/save.h"
#include "support/screens_fixture.h"
#include "util/game_exception.h"
#include "util/settings.h"

namespace screenstest {
namespace {

using game::EnumClickResult;
using game::EnumConsumable;

// The coin sums in the tests are worked out from these prices. For instance, 650 coins pay for
// Ocean and then Classic with 50 left over, and 2500 coins fall short of Neon. If the shipped
// prices change, those amounts must change with them.
constexpr uint32_t kClassic = 1001;  // 300 coins, the garage's first skin
constexpr uint32_t kOcean = 1002;    // 300 coins
constexpr uint32_t kNeon = 1010;     // 4000 coins, legendary

// Runs the market screen against the real configuration and the shared inventory behind
// game::Save. Tests that expect a purchase made through the screen to stick call
// root->LoadGameState() first, because without a save manager the save fails and the purchase is
// taken back.
class MarketScreenTest : public ScreensTest {
protected:
    game::Inventory& inventory() { return game::Save::Inventory(); }
    uint32_t coins() { return inventory().GetConsumableItemAmount(EnumConsumable::COIN); }
    // Adds to the balance instead of setting it, so successive calls pile up: 299 and then 1 make
    // exactly 300.
    void GiveCoins(uint32_t amount) { inventory().AddConsumableItem(EnumConsumable::COIN, amount); }

    // The shipped market on screen, without confirmation unless asked for.
    game::MarketUI* OpenMarket(bool confirmation = false) {
        auto* market = windows->GetOrCreateWindow<game::MarketUI>();
        market->SetMarket(std::make_shared<game::Market>("@market/market"));
        market->Show();
        // The sections come from the market, so this has to follow SetMarket. It overrides the
        // shipped setting, which asks for confirmation, so that by default a tap buys directly.
        for (int i = 0; i < market->SectionsCount(); ++i) market->Section(i)->NeedPurchaseConfirmation = confirmation;
        Frames(1, 0.02);
        return market;
    }

    // Searches the section's own shop and takes the first item with that id, so callers must name
    // an item that this very section sells: kOcean for section 0, kNeon for section 1.
    static game::ShopItem ItemOf(const game::BaseMarketSectionUI& section, uint32_t id) {
        for (const game::ShopItem& item : section.Shop()->Items()) {
            if (item->itemAmount.protoId == id) return item;
        }
        // Null means the shop has no such item, and Tap would hand that null straight to
        // OnItemClick.
        return nullptr;
    }

    // Taps the card of the item and returns the answer given to the card.
    static EnumClickResult Tap(game::BaseMarketSectionUI& section, uint32_t id) {
        // Starts as None, so an answer not given before Tap returns reads the same as an explicit
        // None.
        EnumClickResult answer = EnumClickResult::None;
        section.OnItemClick(ItemOf(section, id), [&](EnumClickResult result) { answer = result; });
        return answer;
    }

    std::filesystem::path SaveFile() const { return game::GameData::StateFileDir() / game::Settings::DATA_FILE; }
};

TEST_F(MarketScreenTest, TheShippedMarketHasAShopPerSectionAndRefusesWhatIsNoShop) {
    const game::Market market("@market/market");
    ASSERT_EQ(market.Sections().size(), 2u);
    EXPECT_EQ(market.Sections()[0].PreviewPath, "Market/Tabs/Garage");
    // Eight items make 0 to 7 the valid indices. The GetItemAt(8) below is therefore the first
    // index past the end and must throw instead of reading beyond the list.
    EXPECT_EQ(market.Sections()[0].Shop->ItemsCount(), 8u);
    EXPECT_EQ(market.Sections()[1].Shop->Type(), game::EnumShopType::SKIN);
    EXPECT_TRUE(market.ConfirmationForPurchase());
    EXPECT_THROW(market.Sections()[0].Shop->GetItemAt(8), std::out_of_range);

    // The exception is caught by hand because the wording of the message is checked as well as its
    // type. ADD_FAILURE reports the case where nothing is thrown and still lets the second lookup
    // run.
    try {
        game::ShopFactory::CreateShop(game::EnumExtensions::COIN_ITEM_ID);
        ADD_FAILURE() << "the coin is no shop";
    } catch (const game::GameException& error) {
        EXPECT_STREQ(error.what(), "Doesn't have shop for config game.ConfConsumable");
    }
    try {
        // No config has this id, so there is no class to name and the message ends after the
        // space. The coin above does have a config, of a class that is no shop, and its message
        // names that class.
        game::ShopFactory::CreateShop(999999);
        ADD_FAILURE() << "a missing config is no shop";
    } catch (const game::GameException& error) {
        EXPECT_STREQ(error.what(), "Doesn't have shop for config ");
    }
}

TEST_F(MarketScreenTest, ExactlyThePriceBuysAndLeavesNothingWhileLessBuysNothing) {
    const game::Market market("@market/market");
    game::BaseShop& shop = *market.Sections()[0].Shop;
    const game::ConfBaseShopItem& classic = *shop.GetItemAt(0);
    // One coin below the price of 300, to pin the boundary from beneath. The refusal must leave
    // all 299 in place.
    GiveCoins(299);
    EXPECT_EQ(shop.TryBuyItem(classic), game::PurchaseResult::NoMoney);
    EXPECT_EQ(coins(), 299u);
    EXPECT_FALSE(inventory().IsPurchasedItem(kClassic));
    GiveCoins(1);
    EXPECT_EQ(shop.TryBuyItem(classic), game::PurchaseResult::Purchased);
    EXPECT_EQ(coins(), 0u);
    // Buying through the shop leaves the item merely owned, and it takes TryEquipItem to put it
    // on. A tap on the screen does both, as the next test shows.
    EXPECT_EQ(shop.GetItemShopState(classic), game::ItemShopState::Purchased);
    shop.TryEquipItem(classic);
    EXPECT_EQ(shop.GetItemShopState(classic), game::ItemShopState::Equipment);
}

TEST_F(MarketScreenTest, ATapSelectsASecondBuysOrSaysNoMoneyAndOwnedSkinsEquipAtOnce) {
    // Gives the purchases below somewhere to be saved. Without it each one would be undone and
    // answered with None.
    root->LoadGameState();
    game::MarketUI* market = OpenMarket();
    game::BaseMarketSectionUI& garage = *market->Section(0);
    EXPECT_EQ(garage.SelectedItem()->itemAmount.protoId, kClassic) << "nothing equipped: the first item";

    EXPECT_EQ(Tap(garage, kOcean), EnumClickResult::None) << "a first tap only selects";
    EXPECT_EQ(garage.SelectedItem()->itemAmount.protoId, kOcean);
    // Ocean is already selected by the tap before, so this tap is an attempt to buy.
    EXPECT_EQ(Tap(garage, kOcean), EnumClickResult::NoMoney) << "no coins";
    EXPECT_EQ(coins(), 0u);

    GiveCoins(650);
    EXPECT_EQ(Tap(garage, kOcean), EnumClickResult::Purchased);
    EXPECT_EQ(coins(), 350u);
    EXPECT_TRUE(inventory().IsEquippedItem(kOcean)) << "a purchase equips";
    EXPECT_TRUE(std::filesystem::exists(SaveFile())) << "and is saved at once";

    // Ocean is selected at this point, so Classic needs two taps as well: one to select and one to
    // buy. The second takes 300 from 350 and moves the equipment from Ocean to Classic, which is
    // why the next tap on Ocean has something to equip.
    EXPECT_EQ(Tap(garage, kClassic), EnumClickResult::None);
    EXPECT_EQ(Tap(garage, kClassic), EnumClickResult::Purchased);
    EXPECT_EQ(Tap(garage, kOcean), EnumClickResult::Equipped) << "an owned skin equips on the first tap";
    EXPECT_TRUE(inventory().IsEquippedItem(kOcean));
    EXPECT_FALSE(inventory().IsEquippedItem(kClassic));
    EXPECT_EQ(Tap(garage, kOcean), EnumClickResult::None) << "the equipped one does nothing";
    EXPECT_EQ(coins(), 50u);
}

TEST_F(MarketScreenTest, CardsShowTheirStateAndANoMoneyAnswerShakesTheCard) {
    root->LoadGameState();
    game::MarketUI* market = OpenMarket();
    game::BaseMarketSectionUI& legendary = *market->Section(1);
    // Enough for the item 1009 bought at the end but short of the 4000 that Neon costs.
    GiveCoins(2500);
    market->SetActiveSection(1);
    ASSERT_EQ(legendary.Pages().size(), 1u);
    const auto& cards = legendary.Pages()[0]->Items();
    ASSERT_EQ(cards.size(), 2u);
    EXPECT_EQ(cards[0]->gameObject()->name(), "LegendaryItem(Clone)") << "legendary items use their own card";
    EXPECT_TRUE(cards[1]->PriceShown());

    Tap(legendary, kNeon);
    const engine::Vector3 rest = cards[1]->transform().localPosition();
    // The answer is handed to the card directly, so the shake is tested apart from the purchase
    // logic. The resting place was read just before, as the reference for both checks.
    cards[1]->OnItemClickResult(EnumClickResult::NoMoney);
    // A tenth of a second in, the shake is still under way. The 30 further frames add 0.6 seconds,
    // by which time it must have settled.
    Frames(5, 0.02);
    EXPECT_NE(cards[1]->transform().localPosition().x, rest.x) << "the card shakes";
    Frames(30, 0.02);
    EXPECT_NEAR(cards[1]->transform().localPosition().x, rest.x, 0.01) << "and comes back to its place";
    EXPECT_EQ(coins(), 2500u);

    // The first tap moves the selection from Neon to 1009 and the second buys and equips it. An
    // owned card has no price left to show.
    Tap(legendary, 1009);
    Tap(legendary, 1009);
    EXPECT_EQ(cards[0]->State(), game::UIItemShopState::Equipment);
    EXPECT_FALSE(cards[0]->PriceShown());
}

TEST_F(MarketScreenTest, TheConfirmationBuysOnItsBuyButtonAndChangesNothingOnClose) {
    root->LoadGameState();
    game::MarketUI* market = OpenMarket(true);
    game::BaseMarketSectionUI& garage = *market->Section(0);
    GiveCoins(300);

    Tap(garage, kClassic);
    // Starts at a value that neither closing nor buying should give. Finding None after the close
    // therefore proves that the callback was called.
    EnumClickResult answer = EnumClickResult::Equipped;
    garage.OnItemClick(ItemOf(garage, kClassic), [&](EnumClickResult result) { answer = result; });
    auto* confirmation = windows->GetWindow<game::ConfirmationWindow>();
    ASSERT_NE(confirmation, nullptr);
    EXPECT_TRUE(confirmation->IsVisible());
    EXPECT_EQ(confirmation->priceText->text(), "300");
    confirmation->CloseButtonClick();
    EXPECT_EQ(answer, EnumClickResult::None);
    EXPECT_EQ(coins(), 300u);
    EXPECT_FALSE(inventory().IsPurchasedItem(kClassic));
    Frames(1, 0.02);

    // After the close the answer is None, so Purchased below can come from this second request
    // alone. The window is looked up again because the earlier one has been closed.
    garage.OnItemClick(ItemOf(garage, kClassic), [&](EnumClickResult result) { answer = result; });
    windows->GetWindow<game::ConfirmationWindow>()->BuyButtonClick();
    EXPECT_EQ(answer, EnumClickResult::Purchased);
    EXPECT_EQ(coins(), 0u);
    EXPECT_TRUE(inventory().IsEquippedItem(kClassic));
}

TEST_F(MarketScreenTest, APurchaseThatCannotBeSavedIsUndoneAndTheScreenSaysWhy) {
    // No save manager yet: every save fails.
    game::MarketUI* market = OpenMarket();
    game::BaseMarketSectionUI& garage = *market->Section(0);
    GiveCoins(300);
    // Classic is selected from the start because nothing is equipped, so a single tap already
    // buys.
    EXPECT_EQ(Tap(garage, kClassic), EnumClickResult::None) << "the selected first skin, bought";
    // All three effects of a purchase must be rolled back together: the coins, the ownership and
    // the equipping. Leaving one behind would give a free skin or lose money.
    EXPECT_EQ(coins(), 300u);
    EXPECT_FALSE(inventory().IsPurchasedItem(kClassic));
    EXPECT_FALSE(inventory().IsEquippedItem(kClassic));
    ASSERT_NE(market->Message(), nullptr);
    // Checks the whole chain of parents, since a text that is active under an inactive parent
    // would not be seen.
    EXPECT_TRUE(market->Message()->gameObject()->activeInHierarchy());
    EXPECT_EQ(market->Message()->text(), "The purchase could not be saved. Nothing was spent.");
}

TEST_F(MarketScreenTest, TenItemsMakeTwoPagesOfNineAndOne) {
    game::ConfBaseShop conf;
    conf.shopType = game::EnumShopType::SKIN;
    // The list must be given a value, even an empty one, before items are pushed into it through
    // the arrow.
    conf.confItems = std::vector<game::ShopItem>{};
    const game::Market shipped("@market/market");
    // The garage sells eight items, so the index wraps: 0 to 7, then 0 and 1 again. Repeated items
    // each take a slot of their own.
    for (int i = 0; i < 10; ++i) conf.confItems->push_back(shipped.Sections()[0].Shop->GetItemAt(i % 8));
    auto shop = std::make_shared<game::BaseShop>(std::make_shared<game::ConfBaseShop>(conf));
    auto* section = game::MarketSectionFactory::CreateSection(shop, windows->transform());
    ASSERT_EQ(section->Pages().size(), 2u);
    EXPECT_EQ(section->Pages()[0]->BusySlotsCount(), 9);
    // Nine cards fill the first page as three lines of three, and the tenth opens the second page.
    EXPECT_EQ(section->Pages()[0]->LinesCount(), 3);
    EXPECT_EQ(section->Pages()[1]->BusySlotsCount(), 1);
}

TEST_F(MarketScreenTest, TheSelectedSkinIsPreviewedShadedWhileAffordableAndNotOwned) {
    // Coins come before the market opens, so the first preview already finds the 300 coin skin
    // affordable.
    GiveCoins(300);
    game::MarketUI* market = OpenMarket();
    ASSERT_NE(market->PreviewContainer(), nullptr);
    EXPECT_NE(market->PreviewContainer()->targetTexture(), nullptr) << "the stage is filmed into a texture";
    game::BaseMarketSectionUI& garage = *market->Section(0);
    game::BaseItemPreviewer* previewer = garage.Previewer();
    ASSERT_NE(previewer, nullptr);
    engine::GameObject* shown = previewer->PreviewObject();
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->activeInHierarchy());
    auto* body = shown->transform().Find("Car/Body")->gameObject()->GetComponent<engine::MeshRenderer>();
    EXPECT_FALSE(body->lit) << "affordable and not owned: shaded";

    // Makes Ocean owned without paying.
    inventory().AddPurchaseItem(kOcean, 1);
    Tap(garage, kOcean);
    // The object is fetched again because choosing another skin may have changed what the
    // previewer shows.
    body = previewer->PreviewObject()->transform().Find("Car/Body")->gameObject()->GetComponent<engine::MeshRenderer>();
    EXPECT_TRUE(body->lit);
    // The bytes 1E, 88 and E5 scaled to the range 0 to 1, about 0.12, 0.53 and 0.90, with full
    // opacity.
    EXPECT_EQ(body->color, (engine::Color{0x1E / 255.0f, 0x88 / 255.0f, 0xE5 / 255.0f, 1})) << "the Ocean look";

    market->SetActiveSection(1);
    EXPECT_FALSE(previewer->PreviewObject()->activeInHierarchy()) << "the hidden section's preview goes";
    market->Close();
    Frames(4, 0.1);  // it slides out, then closes
    EXPECT_EQ(windows->GetWindow<game::MarketUI>(), nullptr);
}

}  // namespace
}  // namespace screenstest
