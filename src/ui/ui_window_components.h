#pragma once
// Makes the window framework's components known to templates under their class names:
// the controller, dimmer, click relay and animation settings (AnimationType by the names
// Top, Bottom, Left, Right), the screen indicators and their waypoints, AnchorToTarget,
// the pulse, rotate and rotation effects (easing by the engine::Ease names, which
// engine::RegisterEaseNames registers) and the demo windows. Each window class of the
// game's screens is registered by its own subsystem.

namespace game {

void RegisterUiWindowComponents();

}  // namespace game
