#include "screens/main_window.h"

#include "app/g.h"
#include "app/game_loop.h"
#include "engine/core/game_object.h"
#include "engine/templates/component_registry.h"
#include "rewards/set_object_active.h"

namespace game {

void MainWindow::OnInit() {
    if (_playButton) _playButton->onClick.Subscribe(this, &MainWindow::OnPlay);
    // Nothing to open yet: a button that leads nowhere is not offered.
    SetObjectActive(_shopButton.Get(), false);
    SetObjectActive(_settingsButton.Get(), false);
}

void MainWindow::ShowNotice(const std::string& text) {
    if (!_notice) return;
    _notice->SetText(text);
    SetObjectActive(_notice.Get(), !text.empty());
}

void MainWindow::OnPlay() {
    G::Instance()->Game()->LaunchLevel();
    Hide();
}

void MainWindow::RegisterFields() {
    RegisterWindow<MainWindow>("MainWindow")
        .Field("_playButton", &MainWindow::_playButton)
        .Field("_shopButton", &MainWindow::_shopButton)
        .Field("_settingsButton", &MainWindow::_settingsButton)
        .Field("_notice", &MainWindow::_notice);
}

}  // namespace game
