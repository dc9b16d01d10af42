/*
 * Waits, frame by frame, until the main window is visible, then shows the test window and removes
 * itself. Install attaches the component that does the waiting.
 */
#include "startup/test_window_opener.h"

#include "app/g.h"
#include "engine/core/game_object.h"
#include "screens/main_window.h"
#include "screens/test_play_window.h"
#include "ui/windows_controller.h"

namespace game {

void TestWindowOpener::Install(engine::GameObject* holder) {
    if (!holder) {
        holder = engine::GameObject::Create("TestWindowOpener");
        engine::GameObject::DontDestroyOnLoad(holder);
    }
    holder->AddComponent<TestWindowOpener>();
}

void TestWindowOpener::Update() {
    G* root = G::Instance();
    WindowsController* windows = root ? root->Windows() : nullptr;
    if (!windows || !windows->IsWindowVisible<MainWindow>()) return;
    windows->ShowWindow<TestPlayWindow>();
    // Takes the whole holder with it, including one the caller passed to Install.
    engine::GameObject::Destroy(gameObject());
}

}  // namespace game
