/*
 * Gathers the rig's registrations behind one call, so templates can name the camera phases as well
 * as the three components.
 */
#include "camera/camera_components.h"

#include "camera/camera_constant_width.h"
#include "camera/camera_controller.h"
#include "camera/camera_feedbacks.h"
#include "camera/camera_type_enum.h"

namespace game {

void RegisterCameraComponents() {
    RegisterCameraTypeNames();
    CameraController::RegisterFields();
    CameraFeedbacks::RegisterFields();
    CameraConstantWidth::RegisterFields();
}

}  // namespace game
