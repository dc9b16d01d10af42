/*
 * Draws canvas triangles into a texture on the CPU. The target is read into floating-point pixels,
 * the triangles are blended over them in list order, later ones on top, and the result is written
 * back in one go. Colours are therefore rounded to bytes only once, however many draws overlap.
 */
#include "engine/ui/software_rasterizer.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

struct Buffer {
    int width;
    int height;
    std::vector<Vector4> pixels;  // 0..1, rows bottom-up
};

// Twice the signed area of a, b, p: positive when p lies left of the line from a to b with y up.
float Edge(Vector2 a, Vector2 b, Vector2 p) { return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x); }

// With counter-clockwise corners (y up): the edges a pixel centre on the line belongs to.
bool TopLeft(Vector2 a, Vector2 b) { return (a.y == b.y && b.x < a.x) || b.y < a.y; }

// Two triangles sharing an edge run along it in opposite directions, so a centre exactly on it
// belongs to one of them. Otherwise translucent quads would show a seam or a doubly blended
// diagonal.
bool Inside(float w, bool topLeft) { return w > 0 || (w == 0 && topLeft); }

Vector4 ToVector(const Color& c) { return {c.r, c.g, c.b, c.a}; }

void DrawTriangle(Buffer& canvas, const UiTexture& texture, const UiDrawCommand& command, UiVertex a, UiVertex b,
                  UiVertex c) {
    float area = Edge(a.position, b.position, c.position);
    // No pixels to cover, and the weights below divide by area.
    if (area == 0) return;
    if (area < 0) {
        // Swapping two corners makes the order counter-clockwise, which the edge tests rely on.
        std::swap(b, c);
        area = -area;
    }
    Vector2 lo = glm::min(a.position, glm::min(b.position, c.position));
    Vector2 hi = glm::max(a.position, glm::max(b.position, c.position));
    if (command.clipped) {
        lo = glm::max(lo, command.clipRect.min());
        hi = glm::min(hi, command.clipRect.max());
    }
    const int x0 = std::max(0, static_cast<int>(std::floor(lo.x)));
    const int y0 = std::max(0, static_cast<int>(std::floor(lo.y)));
    // The box may be a pixel too wide; the tests at pixel centres decide. A clip rectangle clear
    // of the triangle leaves lo above hi.
    const int x1 = std::min(canvas.width - 1, static_cast<int>(std::ceil(hi.x)));
    const int y1 = std::min(canvas.height - 1, static_cast<int>(std::ceil(hi.y)));
    const bool tlA = TopLeft(b.position, c.position);
    const bool tlB = TopLeft(c.position, a.position);
    const bool tlC = TopLeft(a.position, b.position);
    const bool plain = &texture == &WhiteTexture();
    const Vector4 ca = ToVector(a.color), cb = ToVector(b.color), cc = ToVector(c.color);
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            const Vector2 p{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
            if (command.clipped && !command.clipRect.Contains(p)) continue;
            const float wa = Edge(b.position, c.position, p);
            const float wb = Edge(c.position, a.position, p);
            const float wc = Edge(a.position, b.position, p);
            if (!Inside(wa, tlA) || !Inside(wb, tlB) || !Inside(wc, tlC)) continue;
            // The three edge values add up to area, so the weights add up to 1. Each corner is
            // weighted by the edge opposite it.
            const float ka = wa / area, kb = wb / area, kc = wc / area;
            Vector4 color = ca * ka + cb * kb + cc * kc;
            if (!plain) color *= texture.Sample(a.uv * ka + b.uv * kb + c.uv * kc);
            const float alpha = std::clamp(color.w, 0.0f, 1.0f);
            if (alpha <= 0) continue;
            Vector4& dst = canvas.pixels[static_cast<size_t>(y * canvas.width + x)];
            // Source-over blending: white at alpha 0.5 over opaque black gives 0.5 grey, and alpha
            // 0.5 + 1 * 0.5 = 1.
            const Vector3 rgb = Vector3(color) * alpha + Vector3(dst) * (1 - alpha);
            dst = Vector4(rgb, alpha + dst.w * (1 - alpha));
        }
    }
}

void Draw(Buffer& canvas, const CanvasDrawList& list) {
    for (const UiDrawCommand& command : list.commands) {
        const UiTexture& texture = command.texture ? *command.texture : WhiteTexture();
        // Leftover indices are ignored: a count of 7 draws two triangles. Adding 3 to i, not
        // subtracting it from the unsigned count, avoids wrapping below 3.
        for (uint32_t i = 0; i + 3 <= command.indexCount; i += 3) {
            const uint32_t at = command.firstIndex + i;
            DrawTriangle(canvas, texture, command, list.vertices[list.indices[at]], list.vertices[list.indices[at + 1]],
                         list.vertices[list.indices[at + 2]]);
        }
    }
}

Buffer Read(const UiTexture& target) {
    Buffer canvas{target.width(), target.height(), {}};
    canvas.pixels.reserve(target.pixels().size());
    for (const Rgba8& p : target.pixels()) canvas.pixels.emplace_back(Vector4(p.r, p.g, p.b, p.a) / 255.0f);
    return canvas;
}

void Write(const Buffer& canvas, UiTexture& target) {
    std::vector<Rgba8> out;
    out.reserve(canvas.pixels.size());
    // Clamping comes first so that nothing wraps in the byte; rounding to nearest returns
    // untouched pixels to their original values.
    auto byte = [](float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    for (const Vector4& p : canvas.pixels) out.push_back({byte(p.x), byte(p.y), byte(p.z), byte(p.w)});
    target.SetPixels(std::move(out));
}

}  // namespace

void Rasterize(const CanvasDrawList& list, UiTexture& target) {
    Buffer canvas = Read(target);
    Draw(canvas, list);
    Write(canvas, target);
}

// One read and one write serve all the lists, so blending between them keeps full precision,
// unlike separate calls for each list.
void Rasterize(const std::vector<CanvasDrawList>& lists, UiTexture& target) {
    Buffer canvas = Read(target);
    for (const CanvasDrawList& list : lists) Draw(canvas, list);
    Write(canvas, target);
}

}  // namespace engine
