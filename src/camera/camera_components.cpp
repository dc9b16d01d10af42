/*
 * Tells the component registry which template names stand for the camera components, their
 * authored fields and the phase enum. The strings are the template's keys, so a renamed one no
 * longer matches existing templates, while the members behind them can be renamed freely. What is
 * left out here, such as a controller's events, gets no value through this registration.
 */
#include "camera/camera_components.h"

#include "camera/camera_constant_width.h"
#include "camera/camera_controller.h"
#include "camera/camera_feedbacks.h"
#include "engine/templates/component_registry.h"

namespace game {

void RegisterCameraComponents() {
    engine::ComponentRegistry::RegisterEnum<CameraTypeEnum>(
        {{"START", CameraTypeEnum::START}, {"PLAY", CameraTypeEnum::PLAY}, {"FINISH", CameraTypeEnum::FINISH}});
    engine::ComponentRegistry::Register<CameraController>("CameraController")
        .Field("_cameras", &CameraController::_cameras)
        .Field("_switchCameras", &CameraController::_switchCameras)
        .Field("_activeSwitchCamera", &CameraController::_activeSwitchCamera)
        .Field("_uiCamera", &CameraController::_uiCamera);
    engine::ComponentRegistry::Register<CameraFeedbacks>("CameraFeedbacks").Field("_shake", &CameraFeedbacks::_shake);
    engine::ComponentRegistry::Register<CameraConstantWidth>("CameraConstantWidth")
        .Field("_defaultResolution", &CameraConstantWidth::_defaultResolution)
        .Field("WidthOrHeight", &CameraConstantWidth::WidthOrHeight)
        .Field("_debug", &CameraConstantWidth::_debug);
}

}  // namespace game
