/*
 * Converts points between world, viewport and screen space and builds the matrices for drawing.
 * World conversions go through the viewport: HalfExtent gives the size of the view, and pixelRect
 * ties the viewport to pixels. The projection matrix and the point conversions share HalfExtent or
 * the same field of view and aspect, so what is drawn and what is picked agree. Enabled cameras
 * are kept in a list that main searches.
 */
#include "engine/render/camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include <cmath>
#include <cstring>
#include <stdexcept>
#include <string>

#include "engine/core/game_object.h"
#include "engine/render/internal/enabled_list.h"
#include "engine/templates/component_registry.h"
#include "engine/window/screen.h"

namespace engine {

Camera* Camera::main() {
    // If several enabled cameras are marked, the first in the list wins.
    for (Camera* camera : EnabledList<Camera>::Items()) {
        if (camera->isMainCamera) return camera;
    }
    return nullptr;
}

const std::vector<Camera*>& Camera::allCameras() { return EnabledList<Camera>::Items(); }

void Camera::OnEnable() { EnabledList<Camera>::Add(this); }
void Camera::OnDisable() { EnabledList<Camera>::Remove(this); }

float Camera::aspect() const {
    // A set aspect stays in force when the target changes size, until ResetAspect. It alters the
    // projection but not pixelRect.
    if (aspectOverride_) return *aspectOverride_;
    const Rect pixels = pixelRect();
    // A rectangle without height gives 1 instead of a division by zero.
    return pixels.height > 0 ? pixels.width / pixels.height : 1.0f;
}

void Camera::SetAspect(float aspect) {
    // Written as a negated comparison so that NaN is refused too; isfinite stops infinity.
    if (!(aspect > 0.0f) || !std::isfinite(aspect)) {
        throw std::invalid_argument("aspect must be positive, got " + std::to_string(aspect) + ".");
    }
    aspectOverride_ = aspect;
}

Rect Camera::pixelRect() const {
    const float width = static_cast<float>(targetTexture ? targetTexture->width() : Screen::width());
    const float height = static_cast<float>(targetTexture ? targetTexture->height() : Screen::height());
    // With rect {0.5, 0, 0.5, 1} on a 1920 by 1080 target this gives {960, 0, 960, 1080}, the
    // right half.
    return {rect.x * width, rect.y * height, rect.width * width, rect.height * height};
}

// Rounds to the nearest pixel: a width of 682.5 gives 683.
int Camera::pixelWidth() const { return static_cast<int>(std::lround(pixelRect().width)); }
int Camera::pixelHeight() const { return static_cast<int>(std::lround(pixelRect().height)); }

Matrix4 Camera::worldToLocalMatrix() const {
    const Transform& t = transform();
    const Vector3 position = t.position();
    const Quaternion rotation = t.rotation();
    // This const method updates the cache without a lock, so calls on one camera must not overlap
    // between threads.
    PoseInverse& cached = poseInverse_;
    if (!cached.valid || std::memcmp(&cached.position, &position, sizeof position) != 0 ||
        std::memcmp(&cached.rotation, &rotation, sizeof rotation) != 0) {
        // The pose is rotation, then translation. Leaving out scale keeps distances in world units
        // and matches ViewportToWorldPoint, which also uses position and rotation only.
        const Matrix4 pose = glm::translate(Matrix4(1.0f), position) * glm::mat4_cast(rotation);
        cached = {position, rotation, glm::inverse(pose), true};
    }
    return cached.inverse;
}

Matrix4 Camera::worldToCameraMatrix() const {
    // Forward is +z in the camera's own axes but -z for the GPU, so z is flipped after the move
    // into local space.
    return glm::scale(Matrix4(1.0f), Vector3{1, 1, -1}) * worldToLocalMatrix();
}

Matrix4 Camera::projectionMatrix() const {
    if (orthographic) {
        const Vector2 half = HalfExtent();
        return glm::ortho(-half.x, half.x, -half.y, half.y, nearClipPlane, farClipPlane);
    }
    return glm::perspective(glm::radians(fieldOfView), aspect(), nearClipPlane, farClipPlane);
}

Vector2 Camera::HalfExtent() const {
    // At a field of view of 60 degrees the half height is tan(30°), about 0.577 per unit of
    // distance.
    const float halfHeight = orthographic ? orthographicSize : std::tan(glm::radians(fieldOfView) * 0.5f);
    return {halfHeight * aspect(), halfHeight};
}

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
    const Vector3 local = Vector3(worldToLocalMatrix() * Vector4(world, 1.0f));
    Vector2 scale = HalfExtent();
    // The perspective view widens with distance, so the extent is multiplied by depth. Behind the
    // camera local.z is negative, which mirrors x and y; callers can tell by the negative z
    // returned.
    if (!orthographic) scale *= local.z;
    return {local.x / scale.x * 0.5f + 0.5f, local.y / scale.y * 0.5f + 0.5f, local.z};
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& viewport) const {
    Vector2 scale = HalfExtent();
    if (!orthographic) scale *= viewport.z;
    // Undoes WorldToViewportPoint: 0..1 becomes -1..1, then is scaled to the view at that depth.
    // Viewport x 0.5 gives local x 0, and x 1 gives the right edge.
    const Vector3 local{(viewport.x * 2.0f - 1.0f) * scale.x, (viewport.y * 2.0f - 1.0f) * scale.y, viewport.z};
    return transform().position() + transform().rotation() * local;
}

Vector3 Camera::ScreenToViewportPoint(const Vector3& screen) const {
    const Rect pixels = pixelRect();
    return {(screen.x - pixels.x) / pixels.width, (screen.y - pixels.y) / pixels.height, screen.z};
}

Vector3 Camera::ViewportToScreenPoint(const Vector3& viewport) const {
    const Rect pixels = pixelRect();
    return {pixels.x + viewport.x * pixels.width, pixels.y + viewport.y * pixels.height, viewport.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Ray Camera::ViewportPointToRay(const Vector3& viewport) const {
    const Vector3 nearPoint = ViewportToWorldPoint({viewport.x, viewport.y, nearClipPlane});
    // A second point one unit deeper gives the direction. In an orthographic view both points
    // share x and y, so the ray runs straight along forward.
    const Vector3 farPoint = ViewportToWorldPoint({viewport.x, viewport.y, nearClipPlane + 1.0f});
    return {nearPoint, glm::normalize(farPoint - nearPoint)};
}

Ray Camera::ScreenPointToRay(const Vector3& screen) const { return ViewportPointToRay(ScreenToViewportPoint(screen)); }

// The registry is given these strings, so renaming a C++ member does not change the registered
// name.
void Camera::RegisterFields() {
    ComponentRegistry::RegisterEnum<CameraClearFlags>({{"SolidColor", CameraClearFlags::SolidColor},
                                                       {"Depth", CameraClearFlags::Depth},
                                                       {"Nothing", CameraClearFlags::Nothing}});
    ComponentRegistry::Register<Camera>("Camera")
        .Field("orthographic", &Camera::orthographic)
        .Field("fieldOfView", &Camera::fieldOfView)
        .Field("orthographicSize", &Camera::orthographicSize)
        .Field("nearClipPlane", &Camera::nearClipPlane)
        .Field("farClipPlane", &Camera::farClipPlane)
        .Field("depth", &Camera::depth)
        .Field("clearFlags", &Camera::clearFlags)
        .Field("backgroundColor", &Camera::backgroundColor)
        .Field("isMainCamera", &Camera::isMainCamera);
}

}  // namespace engine
