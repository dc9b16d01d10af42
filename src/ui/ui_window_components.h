#pragma once
// Makes the window framework's components known to templates: "WindowsController",
// "BackgroundController", "ClickHandlerMediator", "WindowAnimationSettings" (with the
// AnimationType names Top, Bottom, Left, Right) and the demo windows. Each window class
// of the game's screens is registered by its own subsystem under its class name.

namespace game {

void RegisterUiWindowComponents();

}  // namespace game
