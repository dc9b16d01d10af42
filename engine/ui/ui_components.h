#pragma once
// Makes the UI toolkit known to templates and resources: registers its components and
// enumerations with the ComponentRegistry (under their class names: "Canvas",
// "RectTransform", "Image", "Button", ...), and teaches Resources to load ".png" files and
// ".shape.json" descriptions as Sprites, ".ttf" files as Fonts and ".controller.json"
// files as AnimatorControllers. Call once at start-up, before loading UI templates;
// calling again is harmless.

namespace engine {

void RegisterUiComponents();

}  // namespace engine
