/*
 * Registers the virtual camera, the brain and the target group in turn, each through its own
 * RegisterFields.
 */
#include "engine/cameras/camera_components.h"

#include "engine/cameras/camera_brain.h"
#include "engine/cameras/target_group.h"
#include "engine/cameras/virtual_camera.h"

namespace engine {

void RegisterCameraComponents() {
    VirtualCamera::RegisterFields();
    CameraBrain::RegisterFields();
    TargetGroup::RegisterFields();
}

}  // namespace engine
