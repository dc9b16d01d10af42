/*
 * Ties the settings' check boxes and buttons to the stored game settings. OnInit wires the
 * controls once, OnShowed copies the stored values into the boxes, and a change of a box travels
 * back through the two change handlers. Those handlers compare before they toggle, which keeps box
 * and setting in agreement.
 */
#include "screens/settings_window.h"

#include "app/game_settings.h"
#include "engine/core/game_object.h"
#include "engine/templates/component_registry.h"
#include "screens/gdpr_window.h"
#include "ui/windows_controller.h"

namespace game {

void SettingsWindow::OnInit() {
    if (_closeButton) _closeButton->onClick.Subscribe(this, &SettingsWindow::CloseWindow);
    if (_soundBox) _soundBox->OnChangeState.Subscribe(this, &SettingsWindow::OnSoundChanged);
    if (_vibrationBox) _vibrationBox->OnChangeState.Subscribe(this, &SettingsWindow::OnVibrationChanged);
    if (_gdprButton) _gdprButton->onClick.Subscribe(this, &SettingsWindow::OpenLegal);
    // This box is switched off, made inactive and given no handler, so it changes no setting.
    if (_ccpaBox) {
        _ccpaBox->SetInteractable(false);
        _ccpaBox->SetState(false);
        _ccpaBox->gameObject()->SetActive(false);
    }
    // Starts ticked and can be pressed, but no handler is subscribed here, so a press stores
    // nothing.
    if (_adsBox) {
        _adsBox->SetState(true);
        _adsBox->SetInteractable(true);
    }
}

void SettingsWindow::OnShowed() {
    // The switches may have changed elsewhere (the pause card's sound button).
    if (_soundBox) _soundBox->SetState(GameSettings::SoundIsActive());
    if (_vibrationBox) _vibrationBox->SetState(GameSettings::VibrationIsActive());
}

void SettingsWindow::OnSoundChanged(bool on) {
    // The setting can only be flipped, not assigned, so the wanted state is compared first. If
    // sound is on and the box reports on, nothing happens; a bare toggle would turn it off.
    if (on != GameSettings::SoundIsActive()) GameSettings::SoundToggle();
}

void SettingsWindow::OnVibrationChanged(bool on) {
    // The same guard as for sound: a repeated report of the current state must not flip it.
    if (on != GameSettings::VibrationIsActive()) GameSettings::VibrationToggle();
}

void SettingsWindow::OpenLegal() { WindowsController::Main()->ShowWindow<GDPRWindow>(); }

void SettingsWindow::RegisterFields() {
    RegisterWindow<SettingsWindow>("SettingsWindow")
        .Field("_closeButton", &SettingsWindow::_closeButton)
        .Field("_backupItemsButton", &SettingsWindow::_backupItemsButton)
        .Field("_gdprButton", &SettingsWindow::_gdprButton)
        .Field("_soundBox", &SettingsWindow::_soundBox)
        .Field("_vibrationBox", &SettingsWindow::_vibrationBox)
        .Field("_adsBox", &SettingsWindow::_adsBox)
        .Field("_ccpaBox", &SettingsWindow::_ccpaBox);
}

}  // namespace game
