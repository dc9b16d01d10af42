#pragma once
// The settings: sound and vibration switches that act at once and are kept in the
// preferences, the language chooser, and the way to the legal information.

#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "screens/check_box.h"
#include "ui/parameterless_window.h"

namespace game {

struct SettingsWindowFields {
    engine::Ref<engine::Button> _closeButton;
    engine::Ref<engine::Button> _backupItemsButton;  // optional; does nothing
    engine::Ref<engine::Button> _gdprButton;         // optional; opens the legal window
    engine::Ref<CheckBox> _soundBox;
    engine::Ref<CheckBox> _vibrationBox;
    engine::Ref<CheckBox> _adsBox;   // optional; a look only
    engine::Ref<CheckBox> _ccpaBox;  // optional; hidden
};

class SettingsWindow : public ParameterlessWindow, public SettingsWindowFields {
public:
    static void RegisterFields();

    SettingsWindow() = default;
    SettingsWindow(const SettingsWindow& other) : ParameterlessWindow(other), SettingsWindowFields(other) {}

    bool PlaysWindowSounds() const override { return true; }

    int ZOrder() const override { return -5; }

protected:
    void OnInit() override;
    void OnShowed() override;

private:
    void OnSoundChanged(bool on);
    void OnVibrationChanged(bool on);
    void OpenLegal();
    void CloseWindow() { Close(); }
};

}  // namespace game
