/*
 * Registers the screens' components by name and tells the reward rooms how to return to the main
 * screen. It holds no state of its own; each class describes its own fields.
 */
#include "screens/screen_components.h"

#include "app/g.h"
#include "rewards/reward_room_exit.h"
#include "screens/boss_health_bar_ui.h"
#include "screens/buff_presenter.h"
#include "screens/change_language.h"
#include "screens/check_box.h"
#include "screens/confetti_burst.h"
#include "screens/gdpr_window.h"
#include "screens/level_progress_window.h"
#include "screens/lose_window.h"
#include "screens/main_window.h"
#include "screens/pause_window.h"
#include "screens/settings_window.h"
#include "screens/test_play_window.h"
#include "screens/player_health_bar_ui.h"
#include "screens/traffic_light_window.h"
#include "screens/tutorial_window.h"
#include "screens/win_window.h"
#include "ui/windows_controller.h"

namespace game {

// Needs to run before a template that names one of these components is loaded, since the names
// become known here. A new screen class with a RegisterFields of its own needs its call added to
// this list.
void RegisterScreenComponents() {
    MainWindow::RegisterFields();
    TrafficLightWindow::RegisterFields();
    TutorialWindow::RegisterFields();
    LevelProgressWindow::RegisterFields();
    WinWindow::RegisterFields();
    LoseWindow::RegisterFields();
    PauseWindow::RegisterFields();
    PlayerHealthBarUI::RegisterFields();
    BossHealthBarUI::RegisterFields();
    ConfettiBurst::RegisterFields();
    CheckBox::RegisterFields();
    BuffPresenter::RegisterFields();
    SettingsWindow::RegisterFields();
    GDPRWindow::RegisterFields();
    ChangeLanguage::RegisterFields();
    TestPlayWindow::RegisterFields();
    // The reward rooms, a layer below, end on the main screen.
    RewardRoomExit::SetShowMainScreen([] {
        // The root is looked up when the callback runs, not when it is set, so registration can
        // come before the root exists. With no root or no windows controller, the exit shows
        // nothing.
        if (G* root = G::Instance(); root && root->Windows()) root->Windows()->ShowWindow<MainWindow>();
    });
}

}  // namespace game
