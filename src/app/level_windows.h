#pragma once
// The window manager of the service root, which the level flow shows its screens through.

namespace game {

class WindowsController;

// engine::NullReferenceException when there is no service root or it has no window
// manager yet.
WindowsController& LevelWindows();

}  // namespace game
