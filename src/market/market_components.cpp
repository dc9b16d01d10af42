/*
 * Gathers the RegisterFields calls of the market's windows and components, so that a caller needs
 * just one function; a new type with template fields gets its call added here.
 */
#include "market/market_components.h"

#include "market/confirmation_window.h"
#include "market/item_preview_container.h"
#include "market/market_ui.h"
#include "market/shop_item_ui.h"
#include "market/shop_page_ui.h"
#include "market/shop_tab.h"
#include "market/skin_preview.h"

namespace game {

void RegisterMarketComponents() {
    MarketUI::RegisterFields();
    ConfirmationWindow::RegisterFields();
    ShopTab::RegisterFields();
    ShopPageUI::RegisterFields();
    ShopItemUI::RegisterFields();
    ItemPreviewContainer::RegisterFields();
    SkinPreview::RegisterFields();
}

}  // namespace game
