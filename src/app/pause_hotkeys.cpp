/*
 * Turns keys, a gamepad button and the application's pause event into opening or closing the pause
 * window, or into a quit request. The game loop's launch and result events switch racing_ on and
 * off, and Pause opens nothing while it is off. Update polls the keys each frame, while focus loss
 * arrives as an event; both ways of opening end in Pause.
 */
#include "app/pause_hotkeys.h"

#include "app/g.h"
#include "app/game_loop.h"
#include "app/session.h"
#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/platform/application.h"
#include "engine/templates/component_registry.h"
#include "screens/pause_window.h"
#include "ui/windows_controller.h"
#include "vehicle/player_control.h"

namespace game {
namespace {

using engine::Input;
using engine::KeyCode;

bool PauseKeyDown() {
    return Input::GetKeyDown(KeyCode::Escape) || Input::GetKeyDown(KeyCode::P) ||
           Input::GetGamepadButtonDown(engine::GamepadButton::Start);
}

bool QuitKeysDown() {
    const bool control = Input::GetKey(KeyCode::LeftControl) || Input::GetKey(KeyCode::RightControl);
    return control && Input::GetKeyDown(KeyCode::Q);
}

WindowsController* Windows() {
    const G* root = G::Instance();
    return root ? root->Windows() : nullptr;
}

}  // namespace

void PauseHotkeys::RegisterFields() { engine::ComponentRegistry::Register<PauseHotkeys>("PauseHotkeys"); }

void PauseHotkeys::Awake() {
    loop_ = GetComponent<GameLoop>();
    // Without a game loop racing_ stays false, so pausing does nothing, but the quit keys still
    // work.
    if (loop_) {
        loop_->OnLaunch.Subscribe(this, &PauseHotkeys::OnLaunch);
        loop_->OnComplete.Subscribe(this, &PauseHotkeys::OnComplete);
    }
    engine::Application::OnPause.Subscribe(this, &PauseHotkeys::OnApplicationPause);
}

void PauseHotkeys::OnDestroy() {
    if (loop_) {
        loop_->OnLaunch.Unsubscribe(this, &PauseHotkeys::OnLaunch);
        loop_->OnComplete.Unsubscribe(this, &PauseHotkeys::OnComplete);
    }
    // The event is static and can outlive this component, so the handler must be removed before
    // the object goes.
    engine::Application::OnPause.Unsubscribe(this, &PauseHotkeys::OnApplicationPause);
}

void PauseHotkeys::Update() {
    // Quit is tested first, so a frame with both key sets down does not also toggle the window.
    if (QuitKeysDown()) {
        engine::Application::RequestQuit();
    } else if (PauseKeyDown()) {
        TogglePause();
    }
}

void PauseHotkeys::OnLaunch() { racing_ = true; }

void PauseHotkeys::OnComplete(EnumLevelResult /*result*/) { racing_ = false; }

void PauseHotkeys::OnApplicationPause(bool paused) {
    // Regaining focus does not close the window; the player resumes by hand.
    if (paused) Pause();
}

void PauseHotkeys::Pause() {
    WindowsController* windows = Windows();
    if (!racing_ || !windows || windows->IsWindowVisible<PauseWindow>()) return;
    windows->ShowWindow<PauseWindow>(RacingVehicle());
}

void PauseHotkeys::TogglePause() {
    WindowsController* windows = Windows();
    PauseWindow* shown = windows ? windows->GetWindow<PauseWindow>() : nullptr;
    // racing_ is not tested here, so a window still showing after the race can be closed.
    if (shown && shown->IsVisible()) {
        shown->Hide();
    } else {
        Pause();
    }
}

PlayerControl* PauseHotkeys::RacingVehicle() const {
    const Session* session = loop_ ? loop_->Session() : nullptr;
    engine::GameObject* player = session ? session->Player() : nullptr;
    return player ? player->GetComponent<PlayerControl>() : nullptr;
}

}  // namespace game
