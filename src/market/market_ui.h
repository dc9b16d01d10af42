#pragma once
// The market screen: a tab per market section, the active section's pages of cards, and
// the 3D preview of its selected item, filmed on a stage far from the level and shown in
// the window's "Preview" picture. A new screen is built for every visit: closing it
// destroys the window, its previews and their stage.

#include <memory>
#include <vector>

#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_texture.h"
#include "market/base_market_section_ui.h"
#include "market/market.h"
#include "market/shop_tab.h"
#include "ui/parameterless_window.h"

namespace game {

class ItemPreviewContainer;

struct MarketUIFields {
    // The line that says a purchase was not saved, on its panel; hidden until then.
    engine::Ref<engine::Text> _message;
    engine::Ref<engine::GameObject> _messagePanel;
    // Shows what the preview stage's camera films.
    engine::Ref<engine::RawImage> _preview;
    float _tabSpacing = 76;  // canvas units between the centres of neighbouring tabs
};

class MarketUI : public ParameterlessWindow, public MarketUIFields {
public:
    static void RegisterFields();

    MarketUI() = default;
    MarketUI(const MarketUI& other) : ParameterlessWindow(other), MarketUIFields(other) {}

    bool PlaysWindowSounds() const override { return true; }
    ~MarketUI() override;

    // Builds the tabs and sections of market and opens the first section. GameException
    // "Doesn't have item preview for shop type ..." for a shop that cannot be previewed.
    void SetMarket(std::shared_ptr<Market> market);
    void SetActiveSection(int index);
    int ActiveSection() const { return _activeSection; }
    int SectionsCount() const { return static_cast<int>(_sections.size()); }
    BaseMarketSectionUI* Section(int index) const { return _sections.at(static_cast<std::size_t>(index)).Get(); }
    ShopTab* Tab(int index) const { return _tabs.at(static_cast<std::size_t>(index)).Get(); }
    ItemPreviewContainer* PreviewContainer() const { return _previewContainer.Get(); }
    engine::Text* Message() const { return _message.Get(); }

protected:
    void OnInit() override;
    void OnHided() override;
    void OnDestroy() override;

private:
    void ClearSections();
    void HideSection(int index);
    void OpenSection(int index);
    void OnTabClick(ShopTab* tab);
    void ShowPurchaseNotSaved();
    void CloseWindow() { Close(); }

    engine::Ref<engine::GameObject> _shopParent;
    engine::Ref<engine::GameObject> _tabsParent;
    engine::Ref<ShopTab> _tabUITemplate;
    engine::Ref<engine::Button> _closeButton;
    engine::Ref<ItemPreviewContainer> _previewContainer;
    std::unique_ptr<engine::UiTexture> _previewPicture;
    std::vector<engine::Ref<ShopTab>> _tabs;
    std::vector<engine::Ref<BaseMarketSectionUI>> _sections;
    std::shared_ptr<Market> _market;
    int _activeSection = -1;
};

}  // namespace game
