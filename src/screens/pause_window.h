#pragma once
// The pause over a race: a small card with Resume, the sound switch (its label tells
// whether sound is on) and Quit, over a dimmed screen that takes every tap. While it
// shows, the game's time stands still and the vehicle takes no steering, so nothing of
// the race moves and a tap on the card never steers; hiding it (Resume) gives both back.
// Quit asks the game to end, which saves, as closing its window does.

#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "ui/parameter_window.h"
#include "vehicle/player_control.h"

namespace game {

// What the window's template sets on it. Its copy constructor copies all of it at once
// and none of the running state.
struct PauseWindowFields {
    engine::Ref<engine::Button> _resumeButton;
    engine::Ref<engine::Button> _soundButton;
    engine::Ref<engine::Text> _soundLabel;
    engine::Ref<engine::Button> _quitButton;
};

class PauseWindow : public ParameterWindow<PlayerControl*>, public PauseWindowFields {
public:
    static void RegisterFields();

    // The sound button's label terms ("SOUND: ON", "SOUND: OFF" in English).
    static constexpr const char* SOUND_ON_TERM = "SoundOn";
    static constexpr const char* SOUND_OFF_TERM = "SoundOff";

    PauseWindow() = default;
    // A copy pauses nothing until it is shown.
    PauseWindow(const PauseWindow& other) : ParameterWindow(other), PauseWindowFields(other) {}

    // Above the race's windows and the coin counter.
    int ZOrder() const override { return -7; }

protected:
    void OnInit() override;
    void OnShowed() override;
    // The vehicle of the paused race (null when there is none) stops taking input.
    void OnShowWith(PlayerControl* vehicle) override;
    void OnHided() override;

private:
    void OnResume();
    void OnSoundSwitch();
    void OnQuit();
    void ShowSoundState();

    float timeScaleBefore_ = 1;
    engine::Ref<PlayerControl> vehicle_;
};

}  // namespace game
