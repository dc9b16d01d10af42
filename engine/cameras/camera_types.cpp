/*
 * Registers the camera components, binding each template field name to a member pointer so that a
 * value can be set by name. Templates refer to these strings, so renaming one here also means
 * changing the templates that use it.
 */
#include "engine/cameras/camera_types.h"

#include "engine/cameras/camera_brain.h"
#include "engine/cameras/target_group.h"
#include "engine/cameras/virtual_camera.h"
#include "engine/templates/component_registry.h"

namespace engine {

void RegisterCameraTypes() {
    ComponentRegistry::Register<VirtualCamera>("VirtualCamera")
        .Field("priority", &VirtualCamera::priority)
        .Field("follow", &VirtualCamera::follow)
        .Field("followOffset", &VirtualCamera::followOffset)
        .Field("followDamping", &VirtualCamera::followDamping)
        .Field("lookAt", &VirtualCamera::lookAt)
        .Field("lookAtOffset", &VirtualCamera::lookAtOffset)
        .Field("lookAtDamping", &VirtualCamera::lookAtDamping)
        .Field("fieldOfView", &VirtualCamera::fieldOfView)
        .Field("blendInTime", &VirtualCamera::blendInTime);
    // The event and the running blend state are not bound; the copy constructor leaves them behind
    // as well.
    ComponentRegistry::Register<CameraBrain>("CameraBrain")
        .Field("defaultBlendTime", &CameraBrain::defaultBlendTime)
        .Field("ignoreTimeScale", &CameraBrain::ignoreTimeScale);
    ComponentRegistry::Register<TargetGroup>("TargetGroup");
}

}  // namespace engine
