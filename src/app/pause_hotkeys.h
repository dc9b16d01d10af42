#pragma once
// The keys and events that pause the race, on the game loop's object ("Main/Game"). During
// a race (from the game loop's launch to its result) Esc, P or a gamepad's Start opens the
// pause window, or closes it again when it shows, and losing the window's focus (the
// application's pause, on which the service root also saves) opens it. On the main screen and the win and lose
// screens nothing pauses. Ctrl+Q asks the game to quit from any screen, the way the
// window's close button does; the quit saves.

#include "app/level_result.h"
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace game {

class GameLoop;
class PlayerControl;

class PauseHotkeys : public engine::Component {
public:
    static void RegisterFields();

    PauseHotkeys() = default;
    // A copy (of the template) follows no game loop until it wakes.
    PauseHotkeys(const PauseHotkeys& other) : Component(other) {}

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnLaunch();
    void OnComplete(EnumLevelResult result);
    void OnApplicationPause(bool paused);
    // Opens the pause window during a race; nothing when it already shows.
    void Pause();
    void TogglePause();
    PlayerControl* RacingVehicle() const;

    engine::Ref<GameLoop> loop_;
    bool racing_ = false;
};

}  // namespace game
