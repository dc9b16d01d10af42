/*
 * Projects a scene point through a camera onto a canvas, and finds the windows' canvas to pass in;
 * both functions throw rather than return a made-up place.
 */
#include "ui/canvas_extensions.h"

#include "engine/core/errors.h"
#include "ui/windows_controller.h"

namespace game {

engine::Vector3 WorldToCanvasPosition(const engine::Canvas& canvas, const engine::Vector3& world,
                                      const engine::Camera* camera) {
    if (!camera) camera = engine::Camera::main();
    if (!camera) throw engine::NullReferenceException("No main camera to place a scene point on the canvas.");
    const engine::Vector3 viewport = camera->WorldToViewportPoint(world);
    const engine::Vector2 size = canvas.size();
    // Viewport 0.5 is the centre: on an 800 by 600 canvas, viewport (0.75, 0.5) gives (200, 0).
    return {(viewport.x - 0.5f) * size.x, (viewport.y - 0.5f) * size.y, 0};
}

const engine::Canvas& WindowsCanvas() {
    const WindowsController* windows = WindowsController::Main();
    const engine::Canvas* canvas = windows ? windows->Canvas() : nullptr;
    if (!canvas) throw engine::NullReferenceException("No window manager canvas to place a scene point on.");
    return *canvas;
}

}  // namespace game
