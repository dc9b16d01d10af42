/*
 * Stops time and the vehicle's input while the window shows, and gives both back when it hides.
 * Showing saves the time scale and remembers the vehicle, and OnHided uses both, so every show
 * needs its matching hide. Resume merely hides the window and leaves the restoring to OnHided.
 */
#include "screens/pause_window.h"

#include "engine/core/time.h"
#include "engine/platform/application.h"
#include "engine/templates/component_registry.h"
#include "services/player_switches.h"
#include "ui/localized_text.h"

namespace game {

void PauseWindow::RegisterFields() {
    RegisterWindow<PauseWindow>("PauseWindow")
        .Field("_resumeButton", &PauseWindow::_resumeButton)
        .Field("_soundButton", &PauseWindow::_soundButton)
        .Field("_soundLabel", &PauseWindow::_soundLabel)
        .Field("_quitButton", &PauseWindow::_quitButton);
}

void PauseWindow::OnInit() {
    if (_resumeButton) _resumeButton->onClick.Subscribe(this, &PauseWindow::OnResume);
    if (_soundButton) _soundButton->onClick.Subscribe(this, &PauseWindow::OnSoundSwitch);
    if (_quitButton) _quitButton->onClick.Subscribe(this, &PauseWindow::OnQuit);
}

void PauseWindow::OnShowed() {
    // Read before the scale is set to 0: a race slowed to 0.3 then returns to 0.3, not to full
    // speed.
    timeScaleBefore_ = engine::Time::timeScale();
    engine::Time::SetTimeScale(0);
    ShowSoundState();
}

void PauseWindow::OnShowWith(PlayerControl* vehicle) {
    vehicle_ = vehicle;
    if (vehicle_) vehicle_->SetEnabled(false);
}

void PauseWindow::OnHided() {
    engine::Time::SetTimeScale(timeScaleBefore_);
    if (vehicle_) vehicle_->SetEnabled(true);
    vehicle_ = nullptr;
}

void PauseWindow::OnResume() { Hide(); }

void PauseWindow::OnSoundSwitch() {
    PlayerSwitches::ToggleSound();
    // The label is read back from the switch after the toggle, so it shows the state now in force.
    ShowSoundState();
}

void PauseWindow::OnQuit() { engine::Application::RequestQuit(); }

void PauseWindow::ShowSoundState() {
    if (_soundLabel) _soundLabel->SetText(Translate(PlayerSwitches::SoundIsActive() ? SOUND_ON_TERM : SOUND_OFF_TERM));
}

}  // namespace game
