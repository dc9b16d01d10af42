/*
 * Paints one day of the reward calendar in its different states. SetItemView gives the basic
 * content and default look, and SetReceivedView, SetNewView or ChangeBackground then go over it.
 * Each call sets only part of the view, so the later one wins where they overlap, and SetItemView
 * has to come first or it would undo the state's colours and background. Unset references are
 * skipped.
 */
#include "rewards/daily_reward_view.h"

#include "engine/templates/component_registry.h"
#include "rewards/set_object_active.h"

namespace game {

void DailyRewardView::SetItemView(const std::string& time, engine::Sprite* icon) {
    if (_time) {
        _time->SetText(time);
        _time->SetColor(_defaultColour);
    }
    // A null icon keeps the sprite that is already there.
    if (_icon && icon) _icon->SetSprite(icon);
    if (_message) {
        _message->SetText("");
        _message->SetColor(_defaultColour);
    }
    ChangeBackground(BackgroundEnum::DEFAULT);
}

// Hides the message object itself, not just its text, so a new text alone would not bring it back.
void DailyRewardView::SetReceivedView() {
    SetObjectActive(_message.Get(), false);
    if (_time) _time->SetColor(_getColour);
    if (_background) _background->SetSprite(_getBackground.Get());
    if (_receivedMarker) _receivedMarker->SetActive(true);
}

// Reverses what SetReceivedView did: it shows the message again and hides the received marker, so
// a view can go from received to new.
void DailyRewardView::SetNewView() {
    SetObjectActive(_icon.Get(), true);
    SetObjectActive(_message.Get(), true);
    if (_message) _message->SetColor(_defaultColour);
    if (_time) _time->SetColor(_currentColour);
    if (_background) _background->SetSprite(_currentBackground.Get());
    if (_newVFX) _newVFX->SetActive(true);
    if (_receivedMarker) _receivedMarker->SetActive(false);
}

// RECEIVED applies the whole received state, including the hidden message and the marker. LAST_DAY
// and DEFAULT change only the background and the time colour, so called after SetNewView they
// replace its background but leave its effect on.
void DailyRewardView::ChangeBackground(BackgroundEnum background) {
    switch (background) {
        case BackgroundEnum::RECEIVED:
            SetReceivedView();
            return;
        case BackgroundEnum::LAST_DAY:
            if (_background) _background->SetSprite(_lastDayBackground.Get());
            if (_time) _time->SetColor(_lastDayColour);
            return;
        case BackgroundEnum::DEFAULT:
            if (_background) _background->SetSprite(_defaultBackground.Get());
            if (_time) _time->SetColor(_defaultColour);
            return;
    }
}

void DailyRewardView::RegisterFields() {
    engine::ComponentRegistry::Register<DailyRewardView>("DailyRewardView")
        .Field("_background", &DailyRewardView::_background)
        .Field("_icon", &DailyRewardView::_icon)
        .Field("_message", &DailyRewardView::_message)
        .Field("_time", &DailyRewardView::_time)
        .Field("_defaultBackground", &DailyRewardView::_defaultBackground)
        .Field("_getBackground", &DailyRewardView::_getBackground)
        .Field("_currentBackground", &DailyRewardView::_currentBackground)
        .Field("_lastDayBackground", &DailyRewardView::_lastDayBackground)
        .Field("_newVFX", &DailyRewardView::_newVFX)
        .Field("_receivedMarker", &DailyRewardView::_receivedMarker)
        .Field("_defaultColour", &DailyRewardView::_defaultColour)
        .Field("_currentColour", &DailyRewardView::_currentColour)
        .Field("_getColour", &DailyRewardView::_getColour)
        .Field("_lastDayColour", &DailyRewardView::_lastDayColour);
}

}  // namespace game
