#pragma once
// The game phases that have a camera of their own in the rig.

#include <string>

namespace game {

enum class CameraTypeEnum { START = 0, PLAY = 1, FINISH = 2 };

// "START", "PLAY", "FINISH"; the number for a value without a name.
std::string CameraTypeName(CameraTypeEnum type);

// Names the phases for templates by the same names.
void RegisterCameraTypeNames();

}  // namespace game
