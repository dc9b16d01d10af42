/*
 * Builds a tab and a section view for each section of a Market and switches between them by index.
 * OnInit finds the containers and the tab template that SetMarket clones, so it has to run first.
 * SetMarket fills _tabs and _sections in step, gives the views the preview stage and opens the
 * first one. A click passes through OnTabClick to SetActiveSection, which hides the old pair and
 * opens the new one. Hiding the window empties both lists and destroys the stage.
 */
#include "market/market_ui.h"

#include "engine/core/game_object.h"
#include "engine/templates/component_registry.h"
#include "engine/ui/rect_transform.h"
#include "market/item_preview_container.h"
#include "market/item_previewers.h"
#include "ui/localized_text.h"
#include "util/error.h"
#include "util/game_object_extensions.h"

namespace game {
MarketUI::~MarketUI() = default;

void MarketUI::OnInit() {
    engine::Transform* shops = FindRecursive(transform(), "SubWindowsContainer");
    engine::Transform* tabs = FindRecursive(transform(), "TabsContainer");
    Error::Verify(shops && tabs, "MarketUI needs its SubWindowsContainer and TabsContainer.");
    Error::Verify(tabs->childCount() > 0, "MarketUI needs a tab template in its TabsContainer.");
    _shopParent = shops->gameObject();
    _tabsParent = tabs->gameObject();
    // The first child of the tabs container serves as the template: it stays inactive, and
    // SetMarket activates each copy it makes.
    _tabUITemplate = tabs->GetChild(0)->gameObject()->GetComponent<ShopTab>();
    Error::Verify(static_cast<bool>(_tabUITemplate), "MarketUI's tab template needs a ShopTab.");
    _tabUITemplate->gameObject()->SetActive(false);
    if (engine::Transform* close = FindRecursive(transform(), "CloseButton")) {
        _closeButton = close->gameObject()->GetComponent<engine::Button>();
        if (_closeButton) _closeButton->onClick.Subscribe(this, &MarketUI::CloseWindow);
    }
    // A 1 by 1 placeholder, so the picture has a texture from the start; SetMarket later points it
    // at what the stage's camera films.
    _previewPicture = std::make_unique<engine::UiTexture>("MarketPreview", 1, 1);
    if (_preview) _preview->SetTexture(_previewPicture.get());
}

// Views are closed before their objects are destroyed, and references that are already empty are
// skipped. Resetting _activeSection to -1 matters: with a 0 left over, SetActiveSection(0) would
// return early and the new first section would stay hidden.
void MarketUI::ClearSections() {
    for (const auto& section : _sections) {
        if (!section) continue;
        section->Close();
        engine::GameObject::Destroy(section->gameObject());
    }
    for (const auto& tab : _tabs) {
        if (tab) engine::GameObject::Destroy(tab->gameObject());
    }
    _tabs.clear();
    _sections.clear();
    _activeSection = -1;
}

void MarketUI::SetMarket(std::shared_ptr<Market> market) {
    _market = std::move(market);
    ClearSections();
    if (_messagePanel) _messagePanel->SetActive(false);
    // The stage is made once and reused when another market is set before the window is hidden.
    if (!_previewContainer) {
        _previewContainer = ItemPreviewContainer::Create();
        _previewPicture->ShowRenderTexture(_previewContainer->targetTexture());
    }
    for (const Market::MarketSection& section : _market->Sections()) {
        ShopTab* tab = engine::GameObject::Instantiate(*_tabUITemplate, &_tabsParent->transform());
        tab->Init();
        // The tab passes itself, not an index; OnTabClick finds its place in _tabs.
        tab->_clickAction = [this](ShopTab* clicked) { OnTabClick(clicked); };
        tab->gameObject()->SetActive(true);
        tab->SetSpriteFromPath(section.PreviewPath);
        _tabs.emplace_back(tab);

        BaseMarketSectionUI* view = MarketSectionFactory::CreateSection(section.Shop, _shopParent->transform());
        view->NeedPurchaseConfirmation = _market->ConfirmationForPurchase();
        view->OnPurchaseNotSaved = [this] { ShowPurchaseNotSaved(); };
        view->gameObject()->SetActive(true);
        _sections.emplace_back(view);
    }
    // The tabs stand side by side, centred.
    const float middle = static_cast<float>(_tabs.size() - 1) / 2;
    // Three tabs at a spacing of 76 have middle 1 and stand at -76, 0 and 76; two have middle 0.5
    // and stand at -38 and 38. Without tabs the loop does not run and middle goes unused.
    for (std::size_t i = 0; i < _tabs.size(); ++i) {
        if (auto* rect = _tabs[i]->gameObject()->GetComponent<engine::RectTransform>()) {
            rect->SetAnchoredPosition({(static_cast<float>(i) - middle) * _tabSpacing, 0});
        }
    }
    // Every view gets the stage before any is opened. All are then hidden, so that opening the
    // first leaves just one visible.
    for (const auto& section : _sections) section->SetPreviewContainer(_previewContainer->Stage());
    for (int i = 0; i < SectionsCount(); ++i) HideSection(i);
    if (SectionsCount() > 0) SetActiveSection(0);
}

// Choosing the section that is already open does nothing, so a second click on its tab does not
// reopen it.
void MarketUI::SetActiveSection(int index) {
    if (index == _activeSection) return;
    if (_activeSection >= 0) HideSection(_activeSection);
    _activeSection = index;
    OpenSection(index);
}

// One index serves both lists, which is why SetMarket adds to them together; an index outside them
// throws std::out_of_range.
void MarketUI::HideSection(int index) {
    _tabs.at(static_cast<std::size_t>(index))->SetActiveState(false);
    _sections.at(static_cast<std::size_t>(index))->Hide();
}

void MarketUI::OpenSection(int index) {
    _tabs.at(static_cast<std::size_t>(index))->SetActiveState(true);
    _sections.at(static_cast<std::size_t>(index))->Open();
}

void MarketUI::OnTabClick(ShopTab* tab) {
    for (int i = 0; i < static_cast<int>(_tabs.size()); ++i) {
        if (_tabs[static_cast<std::size_t>(i)].Get() == tab) SetActiveSection(i);
    }
}

// Without the text the panel stays hidden too. Once shown, the panel remains until the next
// SetMarket hides it.
void MarketUI::ShowPurchaseNotSaved() {
    if (!_message) return;
    _message->SetText(Translate("PurchaseNotSaved"));
    if (_messagePanel) _messagePanel->SetActive(true);
}

void MarketUI::OnHided() {
    // Nothing of a visit is kept: the next one builds its sections and stage again.
    ClearSections();
    if (_previewContainer) engine::GameObject::Destroy(_previewContainer->gameObject());
    _previewContainer = nullptr;
}

// The stage is created outside the window's own hierarchy, so it needs destroying by hand when the
// window goes without having been hidden. After OnHided the reference is null and nothing is left
// to do.
void MarketUI::OnDestroy() {
    if (_previewContainer) engine::GameObject::Destroy(_previewContainer->gameObject());
}

void MarketUI::RegisterFields() {
    RegisterWindow<MarketUI>("MarketUI")
        .Field("_message", &MarketUI::_message)
        .Field("_messagePanel", &MarketUI::_messagePanel)
        .Field("_preview", &MarketUI::_preview)
        .Field("_tabSpacing", &MarketUI::_tabSpacing);
}

}  // namespace game
