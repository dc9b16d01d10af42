#pragma once
// Draws UI draw lists into a texture on the CPU: every triangle with its texture sampled
// bilinearly, tinted by its vertex colours and blended over what is there by its alpha,
// inside its clip rectangle. Shared triangle edges follow the top-left rule, so the two
// halves of a translucent quad never blend twice along their diagonal. Pixel (x, y) of
// the target is the screen pixel (x, y), origin bottom-left. Used by tests and as the
// fallback when there is no GPU.

#include <vector>

#include "engine/ui/draw_list.h"
#include "engine/ui/ui_texture.h"

namespace engine {

void Rasterize(const CanvasDrawList& list, UiTexture& target);
// Every list in order, as the screen shows them.
void Rasterize(const std::vector<CanvasDrawList>& lists, UiTexture& target);

}  // namespace engine
