#pragma once
// What the UI hands to a renderer: per root canvas, in draw order, triangles with
// positions in screen pixels (origin bottom-left), texture coordinates and a colour with
// alpha, grouped into commands that share one texture and one clip rectangle. A GPU
// renderer uploads each UiTexture by its version; the software rasterizer draws the same
// list into a pixel buffer.

#include <cstdint>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/rect.h"
#include "engine/ui/ui_texture.h"

namespace engine {

class Canvas;

struct UiVertex {
    Vector2 position;  // screen pixels
    Vector2 uv;
    Color color;
};

struct UiDrawCommand {
    const UiTexture* texture = nullptr;
    bool clipped = false;
    Rect clipRect;  // screen pixels, when clipped
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
};

struct CanvasDrawList {
    const Canvas* canvas = nullptr;
    int sortingOrder = 0;
    std::vector<UiVertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<UiDrawCommand> commands;

    void Clear();
    // The texture and clip of the triangles added next.
    void SetState(const UiTexture& texture, bool clipped, const Rect& clipRect);
    void AddTriangle(const UiVertex& a, const UiVertex& b, const UiVertex& c);
    // Corners in order around the quad.
    void AddQuad(const UiVertex& a, const UiVertex& b, const UiVertex& c, const UiVertex& d);

private:
    void Extend(uint32_t indexCount);

    const UiTexture* texture_ = nullptr;
    bool clipped_ = false;
    Rect clipRect_;
};

// How a graphic adds itself to a draw list: it gives triangles in its own local space
// (its rectangle's coordinates); they are moved to the screen and tinted here.
class UiGeometry {
public:
    UiGeometry(CanvasDrawList& list, const Matrix4& localToScreen, Color tint, float pixelScale, bool clipped,
               const Rect& clipRect)
        : list_(&list), toScreen_(localToScreen), tint_(tint), pixelScale_(pixelScale), clipped_(clipped),
          clipRect_(clipRect) {}

    // Screen pixels per local unit (the canvas's scale): text bakes its glyphs at this.
    float pixelScale() const { return pixelScale_; }

    struct Point {
        Vector2 position;
        Vector2 uv;
    };
    void AddTriangle(const UiTexture& texture, const Point& a, const Point& b, const Point& c, Color color);
    void AddQuad(const UiTexture& texture, const Rect& local, const Rect& uv, Color color);
    // A convex polygon, as a fan from its first point.
    void AddPolygon(const UiTexture& texture, const std::vector<Point>& points, Color color);

private:
    UiVertex ToScreen(const Point& point, Color color) const;

    CanvasDrawList* list_;
    Matrix4 toScreen_;
    Color tint_;
    float pixelScale_;
    bool clipped_;
    Rect clipRect_;
};

Color operator*(const Color& a, const Color& b);

}  // namespace engine
