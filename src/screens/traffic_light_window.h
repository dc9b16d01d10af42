#pragma once
// The countdown that opens a level: two red lamps, then green, half a second apart at
// the usual 2 seconds, with a burst of confetti on green. The level's pre-play action
// (the opponent appears) runs when the second lamp lights.

#include <functional>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/ui/image.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"
#include "ui/parameter_window.h"

namespace game {

class TrafficLightWindow : public ParameterWindow<std::function<void()>> {
public:
    static void RegisterFields();

    static constexpr int LAMPS = 3;

    // Shows the boss level's message instead of the race's.
    void ActivateBossText();
    // The whole light sequence over `time` seconds; the level waits for it.
    engine::Routine WorkRoutine(float time);

    std::vector<engine::Ref<engine::Image>> _trafficLight;
    engine::Ref<engine::Sprite> _redLight;
    engine::Ref<engine::Sprite> _greenLight;
    engine::Ref<engine::Sprite> _defaultLight;
    engine::Ref<engine::Text> _message;
    engine::Ref<engine::Text> _bossMessage;
    engine::Ref<engine::GameObject> _startConfeti;

protected:
    void OnInit() override;
    void OnShowed() override;
    void OnShowWith(std::function<void()> callback) override;

private:
    void Light(int lamp, engine::Sprite* sprite);
    void ThrowConfetti();

    std::function<void()> _callback;
};

}  // namespace game
