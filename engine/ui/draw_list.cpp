/*
 * Collects UI triangles into shared vertex and index arrays and batches them into draw commands.
 * UiGeometry takes shapes in a graphic's local space, converts each corner to a tinted screen
 * vertex, sets the list's texture and clip, then adds the triangles; the list opens a new command
 * only when that state differs from the last command's.
 */
#include "engine/ui/draw_list.h"

namespace engine {

Color operator*(const Color& a, const Color& b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// Leaves canvas and sortingOrder as they are. The arrays keep their capacity for refilling.
void CanvasDrawList::Clear() {
    vertices.clear();
    indices.clear();
    commands.clear();
    texture_ = nullptr;
}

void CanvasDrawList::SetState(const UiTexture& texture, bool clipped, const Rect& clipRect) {
    texture_ = &texture;
    clipped_ = clipped;
    clipRect_ = clipRect;
}

void CanvasDrawList::Extend(uint32_t indexCount) {
    // Only the last command is compared, because merging with an earlier one would change the draw
    // order. Clip rectangles count only when clipping is on.
    const bool same = !commands.empty() && commands.back().texture == texture_ && commands.back().clipped == clipped_ &&
                      (!clipped_ || commands.back().clipRect == clipRect_);
    if (!same) {
        commands.push_back({texture_, clipped_, clipped_ ? clipRect_ : Rect{}, static_cast<uint32_t>(indices.size()), 0});
    }
    commands.back().indexCount += indexCount;
}

void CanvasDrawList::AddTriangle(const UiVertex& a, const UiVertex& b, const UiVertex& c) {
    const auto first = static_cast<uint32_t>(vertices.size());
    vertices.push_back(a);
    vertices.push_back(b);
    vertices.push_back(c);
    // Must run before the indices are inserted: a new command takes the current index count as its
    // firstIndex.
    Extend(3);
    indices.insert(indices.end(), {first, first + 1, first + 2});
}

void CanvasDrawList::AddQuad(const UiVertex& a, const UiVertex& b, const UiVertex& c, const UiVertex& d) {
    const auto first = static_cast<uint32_t>(vertices.size());
    vertices.push_back(a);
    vertices.push_back(b);
    vertices.push_back(c);
    vertices.push_back(d);
    Extend(6);
    // Two triangles sharing the diagonal from a to c; with 4 vertices already stored the indices
    // are 4, 5, 6 and 4, 6, 7.
    indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

UiVertex UiGeometry::ToScreen(const Point& point, Color color) const {
    const Vector4 screen = toScreen_ * Vector4(point.position.x, point.position.y, 0, 1);
    return {Vector2(screen.x, screen.y), point.uv, color * tint_};
}

void UiGeometry::AddTriangle(const UiTexture& texture, const Point& a, const Point& b, const Point& c, Color color) {
    list_->SetState(texture, clipped_, clipRect_);
    list_->AddTriangle(ToScreen(a, color), ToScreen(b, color), ToScreen(c, color));
}

void UiGeometry::AddQuad(const UiTexture& texture, const Rect& local, const Rect& uv, Color color) {
    if (local.width <= 0 || local.height <= 0) return;
    list_->SetState(texture, clipped_, clipRect_);
    list_->AddQuad(ToScreen({local.min(), uv.min()}, color),
                   ToScreen({{local.xMin(), local.yMax()}, {uv.xMin(), uv.yMax()}}, color),
                   ToScreen({local.max(), uv.max()}, color),
                   ToScreen({{local.xMax(), local.yMin()}, {uv.xMax(), uv.yMin()}}, color));
}

void UiGeometry::AddPolygon(const UiTexture& texture, const std::vector<Point>& points, Color color) {
    // Five points give three triangles; fewer than three points add nothing.
    for (size_t i = 2; i < points.size(); ++i) AddTriangle(texture, points[0], points[i - 1], points[i], color);
}

}  // namespace engine
