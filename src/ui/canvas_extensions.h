#pragma once
// Where a scene point appears on a canvas: its viewport position in the camera (the main
// camera when none is given), centred and scaled to the canvas's size in canvas units,
// with Z 0. Canvas units are measured from the canvas's centre, so the result is an
// anchored position for a rectangle anchored at the centre of a full-screen parent.

#include "engine/core/math.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"

namespace game {

// engine::NullReferenceException when there is no camera to look through.
engine::Vector3 WorldToCanvasPosition(const engine::Canvas& canvas, const engine::Vector3& world,
                                      const engine::Camera* camera = nullptr);

// The canvas of every window: the window manager's (G::Instance()->Windows()), on which
// the icons and anchored elements place scene points. engine::NullReferenceException
// while the game has no window manager with a canvas.
const engine::Canvas& WindowsCanvas();

}  // namespace game
