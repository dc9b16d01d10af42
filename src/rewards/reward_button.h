#pragma once
// The "watch an advertisement" button of a reward section: it waits until a rewarded
// video is available (loading sprite, not interactable), then offers it; a press shows
// the video and reports whether it granted its reward.

#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"

namespace engine {
template <class T>
class ComponentRegistration;
}  // namespace engine

namespace game {

class RewardButton : public engine::Component {
public:
    static void RegisterFields();

    RewardButton() = default;
    RewardButton(const RewardButton&) = default;
    ~RewardButton() override = default;

    // true: the video granted its reward; false: it ended without one.
    void SetHandler(std::function<void(bool)> callback) { _rewardCallback = std::move(callback); }
    void SetPlacement(std::string name) { _placement = std::move(name); }
    const std::string& placement() const { return _placement; }

    virtual void Init() {}
    // Starts waiting for a video, then offers it.
    virtual void Begin();
    // The reward routine found a video available.
    virtual void OnRewardLoaded() {}

    void ClickHandler();

    engine::Ref<engine::Button> _button;
    engine::Ref<engine::Text> _takeMessage;
    engine::Ref<engine::Text> _loadingMessage;
    engine::Ref<engine::Image> _statusIcon;
    engine::Ref<engine::Sprite> _loadingSprite;
    engine::Ref<engine::Sprite> _readySprite;
    std::string _placement = "non";

    // The fields every reward button type has in templates.
    template <class T>
    static engine::ComponentRegistration<T>& RegisterSharedFields(engine::ComponentRegistration<T>& registration) {
        return registration.Field("_button", &RewardButton::_button)
            .Field("_takeMessage", &RewardButton::_takeMessage)
            .Field("_loadingMessage", &RewardButton::_loadingMessage)
            .Field("_statusIcon", &RewardButton::_statusIcon)
            .Field("_loadingSprite", &RewardButton::_loadingSprite)
            .Field("_readySprite", &RewardButton::_readySprite)
            .Field("_placement", &RewardButton::_placement);
    }

protected:
    void Awake() override;
    engine::Routine RewardRoutine();

private:
    engine::Routine AdvertisementLoadingRoutine();

    std::function<void(bool)> _rewardCallback;
};

}  // namespace game
