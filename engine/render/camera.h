#pragma once
// A camera: what part of the scene is drawn, from where, and into what. It looks along
// its object's forward axis (+z), with +x to the right and +y up.
//
// Point conversions follow the usual game-engine conventions. Viewport points run from
// (0, 0) at the bottom left to (1, 1) at the top right of the camera's rectangle; screen
// points are pixels from the bottom left of the screen (or of the target texture). In
// both, z is the distance in world units in front of the camera.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ray.h"
#include "engine/core/rect.h"
#include "engine/render/render_texture.h"

namespace engine {

enum class CameraClearFlags { SolidColor, Depth, Nothing };

class Camera : public Component {
public:
    static void RegisterFields();

    bool orthographic = false;
    float fieldOfView = 60;       // vertical, in degrees (perspective)
    float orthographicSize = 5;   // half the view's height in world units (orthographic)
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    uint32_t cullingMask = 0xFFFFFFFFu;  // bit n set: objects on layer n are drawn
    float depth = 0;                     // cameras draw in increasing depth
    CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
    Color backgroundColor{0.19f, 0.30f, 0.47f, 1.0f};
    Rect rect{0, 0, 1, 1};               // the part of the target drawn into, in 0..1
    std::shared_ptr<RenderTexture> targetTexture;  // null: the screen
    bool isMainCamera = false;           // Camera::main() finds it

    // The first enabled camera marked as the main one, or null.
    static Camera* main();
    // Every enabled camera, in the order they were enabled.
    static const std::vector<Camera*>& allCameras();

    // Width over height of the camera's pixel rectangle, unless set.
    float aspect() const;
    void SetAspect(float aspect);  // std::invalid_argument unless positive
    void ResetAspect() { aspectOverride_.reset(); }

    // The camera's rectangle in pixels of its target.
    Rect pixelRect() const;
    int pixelWidth() const;
    int pixelHeight() const;

    // World to the camera's own axes (x right, y up, z forward), scale left out.
    Matrix4 worldToLocalMatrix() const;
    // The matrices the GPU uses (OpenGL conventions: the camera looks down -z).
    Matrix4 worldToCameraMatrix() const;
    Matrix4 projectionMatrix() const;

    Vector3 WorldToViewportPoint(const Vector3& world) const;
    Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
    Vector3 WorldToScreenPoint(const Vector3& world) const;
    Vector3 ScreenToWorldPoint(const Vector3& screen) const;
    Vector3 ScreenToViewportPoint(const Vector3& screen) const;
    Vector3 ViewportToScreenPoint(const Vector3& viewport) const;
    // From the near plane through the point, away from the camera.
    Ray ViewportPointToRay(const Vector3& viewport) const;
    Ray ScreenPointToRay(const Vector3& screen) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // Half the view's width and height at one unit of distance (perspective) or in all
    // (orthographic).
    Vector2 HalfExtent() const;

    std::optional<float> aspectOverride_;
    // The last pose's inverse: the HUD maps several points a frame through an unmoved
    // camera. Keyed by the pose's exact bits, so it returns what a fresh inverse would.
    struct PoseInverse {
        Vector3 position{0, 0, 0};
        Quaternion rotation{1, 0, 0, 0};
        Matrix4 inverse{1.0f};
        bool valid = false;
    };
    mutable PoseInverse poseInverse_;
};

}  // namespace engine
