#pragma once
// Makes the virtual-camera components known to templates under their class names, with
// their authored fields. A target group's members are given in code, not in templates.

namespace engine {

void RegisterCameraTypes();

}  // namespace engine
