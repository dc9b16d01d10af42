/*
 * Looks the window manager up through the service root on each call, so callers get a reference
 * and need no null test.
 */
#include "app/level_windows.h"

#include "app/g.h"
#include "engine/core/errors.h"
#include "ui/windows_controller.h"

namespace game {

WindowsController& LevelWindows() {
    G* root = G::Instance();
    WindowsController* windows = root ? root->Windows() : nullptr;
    if (!windows) throw engine::NullReferenceException("The level flow needs the service root's window manager.");
    return *windows;
}

}  // namespace game
