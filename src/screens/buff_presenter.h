#pragma once
// A buff's button on the main screen: what the next level gives ("Speed +10%"), the
// level and its price in coins. A press buys the level when the coins suffice; the
// purchase is saved at once and undone, with a message, when that save fails. A button
// whose buff the configs lack logs "Cant get buff by type ..." and hides itself.

#include <functional>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"
#include "generated/enums.h"

namespace game {

class Buff;

enum class EnumBuffBuying { COINS = 0, ADS = 1, ALL = 2 };

struct BuffPresenterFields {
    EnumBuffType _buffType = EnumBuffType::BUFF1;
    engine::Ref<engine::Image> _icon;
    engine::Ref<engine::Text> _title;
    engine::Ref<engine::Text> _level;
    engine::Ref<engine::Text> _price;
    engine::Ref<engine::Text> _message;
    engine::Ref<engine::Sprite> _adsBackground;
    engine::Ref<engine::Sprite> _adsIcon;
    engine::Ref<engine::Sprite> _defaultBackground;
    engine::Ref<engine::Sprite> _defaultIcon;
};

class BuffPresenter : public engine::Component, public BuffPresenterFields {
public:
    static void RegisterFields();

    BuffPresenter() = default;
    BuffPresenter(const BuffPresenter& other) : engine::Component(other), BuffPresenterFields(other) {}

    const Buff* GetBuff() const { return _buff; }
    EnumBuffBuying BuyingMode() const { return EnumBuffBuying::COINS; }
    bool CanBuyForCoins() const { return BuyingMode() != EnumBuffBuying::ADS; }
    bool CanBuyForAds() const { return BuyingMode() != EnumBuffBuying::COINS; }

    void TryBuy();
    void UpdateView();
    // What the view shows; for tests and the bot.
    bool ShowsMax() const { return _showsMax; }
    bool ShowsNotEnough() const { return _showsNotEnough; }

    std::function<void()> BuyCallback;

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;

private:
    engine::Routine Buy();
    void BuyBuffLevel();
    void MaxView(const std::string& message);
    void AdsView(const std::string& message);
    void PriceView(bool affordable);
    std::string TitleFor(uint32_t level) const;

    const Buff* _buff = nullptr;
    engine::Ref<engine::Button> _button;
    engine::Ref<engine::Image> _background;
    engine::RoutineHandle _buyRoutine;
    bool _buying = false;
    bool _showsMax = false;
    bool _showsNotEnough = false;
};

}  // namespace game
