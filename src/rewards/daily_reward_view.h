#pragma once
// One cell of the daily calendar: the day's icon and label, coloured and framed for a
// day already received, today's day, a day to come, or the calendar's last day.

#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"

namespace game {

// What templates set on a DailyRewardView. Its copy constructor copies all of it at once.
struct DailyRewardViewFields {
    engine::Ref<engine::Image> _background;
    engine::Ref<engine::Image> _icon;
    engine::Ref<engine::Text> _message;
    engine::Ref<engine::Text> _time;
    engine::Ref<engine::Sprite> _defaultBackground;
    engine::Ref<engine::Sprite> _getBackground;
    engine::Ref<engine::Sprite> _currentBackground;
    engine::Ref<engine::Sprite> _lastDayBackground;
    engine::Ref<engine::GameObject> _newVFX;
    engine::Ref<engine::GameObject> _receivedMarker;
    engine::Color _defaultColour{1, 1, 1, 1};
    engine::Color _currentColour{1, 1, 1, 1};
    engine::Color _getColour{1, 1, 1, 1};
    engine::Color _lastDayColour{1, 1, 1, 1};
};

class DailyRewardView : public engine::Component, public DailyRewardViewFields {
public:
    static void RegisterFields();

    enum class BackgroundEnum { DEFAULT = 0, RECEIVED = 1, LAST_DAY = 2 };

    DailyRewardView() = default;
    DailyRewardView(const DailyRewardView& other) : engine::Component(other), DailyRewardViewFields(other) {}

    // The day's label and icon, in the default look.
    void SetItemView(const std::string& time, engine::Sprite* icon);
    void SetReceivedView();
    void SetNewView();
    void ChangeBackground(BackgroundEnum background);

    bool IsReceived() const { return _receivedMarker && _receivedMarker->activeSelf(); }
};

}  // namespace game
