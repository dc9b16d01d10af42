#pragma once
// A scene that shows the renderer's pieces together: models composed of generated parts
// on a strip of track (a car, a plane, a drill at its tunnel, trees), fog, a light with
// blob shadows, a plane's trail, a looping particle burst and a line. `triform --demo`
// shows it and the render benchmark draws it.

namespace engine {

class Scene;

// Fills the scene; the plane and the car move by themselves as frames run.
void BuildDemoScene(Scene& scene);

}  // namespace engine
