#pragma once
// Builds UI for the renderer's tests: boxes in screen pixels on a canvas of one unit per
// pixel.

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/ui/ui_texture.h"

namespace rendertest {

// Screen pixels: lower-left corner and size.
struct Box {
    float x, y, width, height;
};

// A canvas at one canvas unit per screen pixel, with the test font as the default.
engine::Component& MakePixelCanvas();
// A rectangle under parent, placed in parent's pixels from its lower-left corner.
engine::Component& MakeBox(engine::Component& parent, const std::string& name, Box box);
// A raw image of texture; returns its box.
engine::Component& MakeRawImage(engine::Component& parent, Box box, engine::UiTexture& texture,
                                engine::Color color = {1, 1, 1, 1});
void SetRawImageTexture(engine::Component& box, engine::UiTexture& texture);
// A plain coloured image.
void MakePlainImage(engine::Component& parent, Box box, engine::Color color);
// A white label at font size 20.
void MakeLabel(engine::Component& parent, const std::string& text, Box box);
// A box that clips what is under it.
engine::Component& MakeMask(engine::Component& parent, Box box);
// The last draw lists, drawn by the software rasterizer over background.
engine::UiTexture RasterizeLastDrawLists(int width, int height, engine::Rgba8 background);

}  // namespace rendertest
