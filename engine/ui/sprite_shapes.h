#pragma once
// Sprites drawn in code rather than loaded: white, anti-aliased shapes that an image's
// colour tints. Rounded rectangles carry their corner radius as slicing borders, so one
// small sprite makes panels and buttons of any size.
//
// As resources, a "<Name>.shape.json" file under the resource root describes one:
//   {"shape": "roundedRect", "width": 64, "height": 64, "radius": 16}
//   {"shape": "circle", "size": 64}
//   {"shape": "check" | "cross" | "arrow" | "star", "size": 64}
// and loads as the Sprite it describes.

#include <memory>
#include <string>

#include "engine/ui/sprite.h"

namespace engine {

enum class IconShape { Check, Cross, Arrow, Star };

// std::invalid_argument for sizes below 1 or a radius that does not fit.
std::unique_ptr<Sprite> MakeRoundedRectSprite(std::string name, int width, int height, int radius);
std::unique_ptr<Sprite> MakeCircleSprite(std::string name, int size);
// The arrow points right.
std::unique_ptr<Sprite> MakeIconSprite(std::string name, IconShape shape, int size);

// Reads a shape description (the JSON above); std::invalid_argument naming what is wrong.
std::unique_ptr<Sprite> MakeShapeSprite(const std::string& name, const std::string& description);

}  // namespace engine
