#pragma once
// Makes the virtual-camera components known to templates under their class names, with
// their authored fields.

namespace engine {

void RegisterCameraComponents();

}  // namespace engine
