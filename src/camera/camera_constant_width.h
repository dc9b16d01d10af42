#pragma once
// Keeps what a camera shows across screen shapes: with WidthOrHeight 0 the horizontal
// extent of the reference portrait screen stays the same on any window (a wider window
// shows less height, a narrower one more), with 1 the vertical extent stays, and values
// in between blend. A perspective camera passes its lens on to the virtual cameras of its
// rig, which the brain would otherwise write back over it.

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/render/camera.h"

namespace game {

// What templates set on a CameraConstantWidth. Its copy constructor copies all of it at
// once and none of the running state.
struct CameraConstantWidthFields {
    engine::Vector2 _defaultResolution{360, 640};
    float WidthOrHeight = 0;
    bool _debug = false;  // recompute every frame, not only when the screen's shape changes
};

class CameraConstantWidth : public engine::Component, public CameraConstantWidthFields {
public:
    static void RegisterFields();

    CameraConstantWidth() = default;
    CameraConstantWidth(const CameraConstantWidth& other)
        : Component(other), CameraConstantWidthFields(other) {}

    // The vertical field of view, in degrees, that shows hFovInDeg across a screen of
    // this width over height.
    static float CalcVerticalFov(float hFovInDeg, float aspectRatio);

    float HorizontalFov() const { return _horizontalFov; }
    // Fits the camera to its current aspect now.
    void Refresh();

protected:
    void Awake() override;
    void OnEnable() override { Refresh(); }
    void LateUpdate() override;

private:
    engine::Ref<engine::Camera> componentCamera;
    float _initialSize = 0;
    float _targetAspect = 0;
    float _initialFov = 0;
    float _horizontalFov = 120;
    float fittedAspect_ = 0;  // the aspect the camera was fitted to last
};

}  // namespace game
