/*
 * Awake records the camera's size and field of view as the reference, and Refresh computes from
 * that reference rather than from the current lens, so repeated refits do not drift. LateUpdate
 * calls Refresh when the aspect differs from the one fitted last. An orthographic camera gets a
 * new size, a perspective one a new field of view.
 */
#include "camera/camera_constant_width.h"

#include <cmath>

#include "engine/cameras/virtual_camera.h"
#include "engine/core/errors.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/templates/component_registry.h"

namespace game {

float CameraConstantWidth::CalcVerticalFov(float hFovInDeg, float aspectRatio) {
    // The half-angle's tangent is what scales with the screen's sides, not the angle itself: 90
    // degrees across an aspect of 2 gives 2 * atan(0.5), about 53.1 degrees.
    const float hFovInRads = hFovInDeg * 0.017453292f;
    return 2.0f * std::atan(std::tan(hFovInRads / 2.0f) / aspectRatio) * 57.29578f;
}

void CameraConstantWidth::Awake() {
    componentCamera = GetComponent<engine::Camera>();
    if (!componentCamera) throw engine::NullReferenceException("CameraConstantWidth needs a Camera on its object");
    _initialSize = componentCamera->orthographicSize;
    _targetAspect = _defaultResolution.x / _defaultResolution.y;
    _initialFov = componentCamera->fieldOfView + 20;
    // The inverse aspect runs the formula from vertical to horizontal: a reference of 80 degrees
    // at 360 by 640 is about 50.5 degrees across.
    _horizontalFov = CalcVerticalFov(_initialFov, 1 / _targetAspect);
}

void CameraConstantWidth::LateUpdate() {
    // A desktop window can change shape at any time, so a change of aspect refits too.
    if (_debug || (componentCamera && componentCamera->aspect() != fittedAspect_)) Refresh();
}

void CameraConstantWidth::Refresh() {
    if (!componentCamera) return;
    const float aspect = componentCamera->aspect();
    fittedAspect_ = aspect;
    if (componentCamera->orthographic) {
        // With a size of 5 and a reference aspect of 0.5625, a window of aspect 1.125 gets 2.5 at
        // WidthOrHeight 0 and keeps 5 at 1.
        componentCamera->orthographicSize =
            std::lerp(_initialSize * _targetAspect / aspect, _initialSize, WidthOrHeight);
        return;
    }
    const float fov = std::lerp(CalcVerticalFov(_horizontalFov, aspect), _initialFov, WidthOrHeight);
    componentCamera->fieldOfView = fov;
    engine::Transform* parent = transform().parent();
    if (!parent) return;
    for (auto* virtualCamera : parent->gameObject()->GetComponentsInChildren<engine::VirtualCamera>(true)) {
        virtualCamera->fieldOfView = fov;
    }
}

void CameraConstantWidth::RegisterFields() {
    engine::ComponentRegistry::Register<CameraConstantWidth>("CameraConstantWidth")
        .Field("_defaultResolution", &CameraConstantWidth::_defaultResolution)
        .Field("WidthOrHeight", &CameraConstantWidth::WidthOrHeight)
        .Field("_debug", &CameraConstantWidth::_debug);
}

}  // namespace game
