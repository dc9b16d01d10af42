#pragma once
// Makes the camera rig's components nameable in templates.

namespace game {

void RegisterCameraComponents();

}  // namespace game
