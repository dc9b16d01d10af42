/*
 * Shows one buff's next level on a button and sells it for coins. OnEnable looks the buff up,
 * UpdateView runs every frame and picks a view from the buff's level and the coins held, and a
 * press goes through TryBuy to the Buy routine and on to BuyBuffLevel. A purchase changes the
 * inventory and the buffs in memory, then writes the save, and is rolled back when that write
 * fails. _buff is null when the configs lack the buff, so UpdateView and TryBuy test it before the
 * private methods use it.
 */
#include "screens/buff_presenter.h"

#include <cmath>
#include <string>

#include "app/g.h"
#include "app/game_settings.h"
#include "engine/core/game_object.h"
#include "engine/templates/component_registry.h"
#include "generated/save_records.h"
#include "loot/coins_counter_window.h"
#include "market/buff_settings.h"
#include "market/buffs.h"
#include "market/inventory.h"
#include "save/save.h"
#include "services/ads.h"
#include "services/product_statistics.h"
#include "ui/localized_text.h"
#include "ui/windows_controller.h"
#include "util/format.h"
#include "util/log.h"

namespace game {
namespace {

constexpr engine::Color kWhite{1, 1, 1, 1};
constexpr engine::Color kRed{1, 0.36f, 0.36f, 1};

// These names go to the log and to the product statistics, so changing a string also changes what
// is reported there. A value outside the enum gets the plain "BUFF".
const char* BuffTypeName(EnumBuffType type) {
    switch (type) {
        case EnumBuffType::BUFF1: return "BUFF1";
        case EnumBuffType::BUFF2: return "BUFF2";
        case EnumBuffType::BUFF3: return "BUFF3";
    }
    return "BUFF";
}

uint32_t Coins() { return Save::Inventory().GetConsumableItemAmount(EnumConsumable::COIN); }

}  // namespace

// Button and background sit on this same object and either may be absent, so later uses test them
// first.
void BuffPresenter::Awake() {
    _button = gameObject()->GetComponent<engine::Button>();
    _background = gameObject()->GetComponent<engine::Image>();
    if (_button) _button->onClick.Subscribe(this, &BuffPresenter::TryBuy);
}

void BuffPresenter::OnEnable() {
    _buff = nullptr;
    const BuffSettings* buffs = GameSettings::Buffs();
    if (!buffs || !buffs->TryGet(_buffType, _buff)) {
        // A buff the configs do not offer is not shown; the rest of the screen still works.
        _buff = nullptr;
        Log::Error(Format("Cant get buff by type {0}", BuffTypeName(_buffType)));
        gameObject()->SetActive(false);
    }
}

void BuffPresenter::Start() { UpdateView(); }

void BuffPresenter::Update() { UpdateView(); }

// Level 0 counts as a factor of 1, which gives 0 percent, without asking for its level info.
// Rounding matters because of float error: a value of 1.15 comes out as about 14.999998, which
// truncation would show as 14 and lround shows as 15.
std::string BuffPresenter::TitleFor(uint32_t level) const {
    // The title is a term whose "{0}" is the share the level adds, in whole percent.
    const float factor = level == 0 ? 1 : _buff->GetLevelInfo(level).value;
    return TranslateWith(_buff->Title(), std::to_string(std::lround((factor - 1) * 100)));
}

void BuffPresenter::UpdateView() {
    if (!_buff) return;
    const uint32_t current = _buff->GetCurrentLevel();
    // Tested before anything asks for current + 1, so the lookups below are made only while a next
    // level exists. At the maximum the title describes the level held; otherwise it describes the
    // one on sale.
    if (!_buff->CanUpgrade()) {
        if (_title) _title->SetText(TitleFor(current));
        MaxView(Translate("Max"));
        return;
    }
    if (_title) _title->SetText(TitleFor(current + 1));
    const uint32_t price = _buff->GetLevelInfo(current + 1).price;
    const bool affordable = Coins() >= price && CanBuyForCoins();
    if (!affordable && Ads::HasRewardVideo() && CanBuyForAds()) {
        AdsView(Translate("Free"));
        return;
    }
    PriceView(affordable);
}

void BuffPresenter::MaxView(const std::string& message) {
    _showsMax = true;
    _showsNotEnough = false;
    if (_background && _defaultBackground) _background->SetSprite(_defaultBackground.Get());
    if (_level) _level->SetText(Format("{0}", _buff->GetCurrentLevel()));
    if (_message) {
        // Switched on first: its own term's text comes with it, then the message.
        _message->gameObject()->SetActive(true);
        _message->SetText(message);
    }
    // Hides the parent of the price text, so whatever is grouped with the price goes too. The
    // other views switch it back on.
    if (_price) _price->transform().parent()->gameObject()->SetActive(false);
    if (_button) _button->SetInteractable(false);
}

void BuffPresenter::AdsView(const std::string& message) {
    _showsMax = false;
    _showsNotEnough = false;
    if (_background && _adsBackground) _background->SetSprite(_adsBackground.Get());
    if (_icon && _adsIcon) _icon->SetSprite(_adsIcon.Get());
    if (_level) _level->SetText(Format("{0}", _buff->GetCurrentLevel() + 1));
    if (_price) {
        _price->SetText(message);
        _price->SetColor(kWhite);
        _price->transform().parent()->gameObject()->SetActive(true);
    }
    if (_message) _message->gameObject()->SetActive(false);
    if (_button) _button->SetInteractable(true);
}

void BuffPresenter::PriceView(bool affordable) {
    _showsMax = false;
    _showsNotEnough = !affordable;
    if (_background && _defaultBackground) _background->SetSprite(_defaultBackground.Get());
    if (_icon && _defaultIcon) _icon->SetSprite(_defaultIcon.Get());
    const uint32_t next = _buff->GetCurrentLevel() + 1;
    if (_level) _level->SetText(Format("{0}", next));
    if (_price) {
        _price->SetText(Format("{0}", _buff->GetLevelInfo(next).price));
        _price->SetColor(affordable ? kWhite : kRed);
        _price->transform().parent()->gameObject()->SetActive(true);
    }
    // UpdateView runs every frame, so hiding the message unconditionally would wipe the failure
    // notice of BuyBuffLevel one frame after it appeared. The notice is recognised by its text in
    // the current language.
    if (_message && _message->text() != Translate("BuffNotSaved")) _message->gameObject()->SetActive(false);
    // Stays pressable even when the price is red; Buy checks the coins again and such a press buys
    // nothing.
    if (_button) _button->SetInteractable(true);
}

void BuffPresenter::TryBuy() {
    if (_buying || !_buff) return;
    // Set before the routine starts, so further presses are dropped until the end of Buy clears
    // it.
    _buying = true;
    _buyRoutine = StartRoutine(Buy());
}

engine::Routine BuffPresenter::Buy() {
    // The price is read afresh at the press instead of being taken from the view. The 0 used at
    // the maximum level never buys anything, because both branches below test CanUpgrade again.
    const uint32_t price = _buff->CanUpgrade() ? _buff->GetLevelInfo(_buff->GetCurrentLevel() + 1).price : 0;
    if (_buff->CanUpgrade() && Coins() >= price && CanBuyForCoins()) {
        BuyBuffLevel();
    } else if (_buff->CanUpgrade() && Ads::HasRewardVideo() && CanBuyForAds()) {
        engine::Ref<BuffPresenter> self = this;
        Ads::ShowReward("buff", [self] { if (self) self->BuyBuffLevel(); }, nullptr, nullptr);
    }
    // Presses within a tenth of a second are one press.
    co_await engine::RealSeconds{0.1f};
    _buying = false;
}

void BuffPresenter::BuyBuffLevel() {
    // Runs before the coins and the level change, so the callback sees the old values, and it has
    // already run if the purchase is then undone.
    if (BuyCallback) BuyCallback();
    // Read before UpgradeLevel, because afterwards current + 1 would be one level further. Going
    // from level 2 to 3 must charge the price of level 3, not that of level 4.
    const uint32_t amount = _buff->GetLevelInfo(_buff->GetCurrentLevel() + 1).price;
    // One snapshot holds both the inventory and the buffs as they were. It has to be complete
    // before either is changed, so that a rollback restores coins and level together.
    DataGame before;
    Save::Inventory().Save(before);
    Save::Buffs().Save(before);
    Save::Inventory().RemoveConsumableItem(EnumConsumable::COIN, amount);
    Save::Buffs().UpgradeLevel(_buff->Type());
    if (!G::Instance()->SaveGameState()) {
        // Coins are only spent on a level that is on disk.
        Log::Error(Format("The purchase of buff {0} could not be saved and was undone.", BuffTypeName(_buff->Type())));
        Save::Inventory().Load(before);
        Save::Buffs().Load(before);
        if (_message) {
            _message->gameObject()->SetActive(true);
            _message->SetText(Translate("BuffNotSaved"));
        }
        // Comes after the message is set: PriceView then finds the notice's text and leaves it
        // visible.
        UpdateView();
        return;
    }
    // Reached only when the save succeeded, so neither the coin counter nor the statistics show a
    // purchase that was undone.
    if (auto* counter = WindowsController::Main()->GetWindow<CoinsCounterWindow>()) counter->SyncCoinsCounterWithSave();
    ProductStatistics::ResourcesEvent(EnumProductResourcesFlow::SINK, "gold", static_cast<float>(amount), "buff",
                                      BuffTypeName(_buff->Type()));
    UpdateView();
}

void BuffPresenter::RegisterFields() {
    engine::ComponentRegistry::RegisterEnum<EnumBuffType>(
        {{"BUFF1", EnumBuffType::BUFF1}, {"BUFF2", EnumBuffType::BUFF2}, {"BUFF3", EnumBuffType::BUFF3}});
    engine::ComponentRegistry::Register<BuffPresenter>("BuffPresenter")
        .Field("_buffType", &BuffPresenter::_buffType)
        .Field("_icon", &BuffPresenter::_icon)
        .Field("_title", &BuffPresenter::_title)
        .Field("_level", &BuffPresenter::_level)
        .Field("_price", &BuffPresenter::_price)
        .Field("_message", &BuffPresenter::_message)
        .Field("_adsBackground", &BuffPresenter::_adsBackground)
        .Field("_adsIcon", &BuffPresenter::_adsIcon)
        .Field("_defaultBackground", &BuffPresenter::_defaultBackground)
        .Field("_defaultIcon", &BuffPresenter::_defaultIcon);
}

}  // namespace game
