#pragma once
// Reading draw lists and rasterized pixels back in tests.

#include <cmath>
#include <memory>
#include <vector>

#include "engine/ui/draw_list.h"
#include "engine/ui/sprite.h"
#include "engine/ui/ui_texture.h"

namespace uitest {

// The screen area the list's triangles cover.
inline float CoveredArea(const engine::CanvasDrawList& list) {
    float area = 0;
    for (size_t i = 0; i + 2 < list.indices.size(); i += 3) {
        const engine::Vector2 a = list.vertices[list.indices[i]].position;
        const engine::Vector2 b = list.vertices[list.indices[i + 1]].position;
        const engine::Vector2 c = list.vertices[list.indices[i + 2]].position;
        area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
    }
    return area;
}

// The screen rectangle around every vertex of the list.
inline engine::Rect Bounds(const engine::CanvasDrawList& list) {
    engine::Vector2 lo(1e9f), hi(-1e9f);
    for (const engine::UiVertex& v : list.vertices) {
        lo = glm::min(lo, v.position);
        hi = glm::max(hi, v.position);
    }
    return engine::Rect::MinMax(lo, hi);
}

// A sprite of one colour with a border of another, width × height pixels.
inline std::unique_ptr<engine::Sprite> FramedSprite(int width, int height, int border, engine::Rgba8 frame,
                                                    engine::Rgba8 middle) {
    auto texture = std::make_shared<engine::UiTexture>("Framed", width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const bool edge = x < border || y < border || x >= width - border || y >= height - border;
            texture->SetPixel(x, y, edge ? frame : middle);
        }
    }
    const auto b = static_cast<float>(border);
    return std::make_unique<engine::Sprite>("Framed", texture, engine::Vector4(b, b, b, b));
}

}  // namespace uitest
