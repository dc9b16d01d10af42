/*
 * Turns a picture into textured geometry for the draw list: one quad, a three by three grid around
 * the borders, or a rectangle cut down to a fill amount. Populate picks the path from the image
 * type and the sprite's borders. The fill paths cut positions and texture coordinates together, so
 * a partial picture is revealed rather than squeezed. The setters only store values; nothing is
 * built until Populate runs.
 */
#include "engine/ui/image.h"

#include "engine/templates/component_registry.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine {
namespace {

using Point = UiGeometry::Point;
using Polygon = std::vector<Point>;

Vector2 Direction(float degrees) {
    const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
    return {std::cos(radians), std::sin(radians)};
}

// Positive when b lies counterclockwise of a, negative when clockwise and zero when they are in
// line; the radial clip goes by this sign.
float Cross(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }

// Keeps the part of a convex polygon where side(point) >= 0; side is linear in the point,
// so crossings are found by interpolation (texture coordinates with them).
template <class Side>
Polygon ClipPolygon(const Polygon& polygon, Side side) {
    Polygon out;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Point& a = polygon[i];
        const Point& b = polygon[(i + 1) % polygon.size()];
        const float sa = side(a.position);
        const float sb = side(b.position);
        if (sa >= 0) out.push_back(a);
        if ((sa >= 0) != (sb >= 0)) {
            // The signs differ here, so sa - sb cannot be zero. With sa 3 and sb -1, t is 0.75 and
            // the new point sits three quarters of the way to b.
            const float t = sa / (sa - sb);
            out.push_back({glm::mix(a.position, b.position, t), glm::mix(a.uv, b.uv, t)});
        }
    }
    return out;
}

Polygon RectPolygon(const Rect& r, const Rect& uv) {
    return {{r.min(), uv.min()},
            {{r.xMax(), r.yMin()}, {uv.xMax(), uv.yMin()}},
            {r.max(), uv.max()},
            {{r.xMin(), r.yMax()}, {uv.xMin(), uv.yMax()}}};
}

struct RadialLayout {
    Vector2 pivot;            // as a fraction of the rectangle
    float clockwiseStart;     // degrees, where a clockwise fill begins
    float sweep;              // degrees covered at fill amount 1
};

// The tables are indexed by origin without a check, so the caller must pass one in range. Radial90
// from the bottom-left corner begins at 90 degrees, along the left edge, and turns clockwise to 0,
// along the bottom edge.
RadialLayout RadialFor(FillMethod method, int origin) {
    if (method == FillMethod::Radial90) {
        static constexpr RadialLayout corners[] = {
            {{0, 0}, 90, 90}, {{0, 1}, 0, 90}, {{1, 1}, -90, 90}, {{1, 0}, 180, 90}};
        return corners[origin];
    }
    if (method == FillMethod::Radial180) {
        static constexpr RadialLayout edges[] = {
            {{0.5f, 0}, 180, 180}, {{0, 0.5f}, 90, 180}, {{0.5f, 1}, 0, 180}, {{1, 0.5f}, -90, 180}};
        return edges[origin];
    }
    static constexpr float starts[] = {-90, 180, 90, 0};
    return {{0.5f, 0.5f}, starts[origin], 360};
}

int OriginCount(FillMethod method) {
    return method == FillMethod::Horizontal || method == FillMethod::Vertical ? 2 : 4;
}

}  // namespace

void Image::SetPixelsPerUnitMultiplier(float value) {
    // Written as a negation so that NaN is refused as well as zero and negative values.
    if (!(value > 0)) throw std::invalid_argument("value: pixels per unit must be positive");
    pixelsPerUnit_ = value;
}

void Image::SetFillOrigin(int origin) {
    // The range depends on the fill method held at this moment, so set the method first: origin 3
    // throws under Horizontal and is accepted under Radial90.
    if (origin < 0 || origin >= OriginCount(fillMethod_)) {
        throw std::out_of_range("origin: " + std::to_string(origin) + " is not a fill origin of this fill method");
    }
    fillOrigin_ = origin;
}

void Image::SetFillAmount(float amount) { fillAmount_ = std::clamp(amount, 0.0f, 1.0f); }

const UiTexture& Image::Texture() const {
    const Sprite* sprite = sprite_.Get();
    return sprite ? *sprite->texture() : WhiteTexture();
}

Rect Image::SpriteUv() const {
    const Sprite* sprite = sprite_.Get();
    if (!sprite) return {0, 0, 1, 1};
    return Rect::MinMax(sprite->UvAt({0, 0}), sprite->UvAt(sprite->rect().size()));
}

void Image::Populate(UiGeometry& out, const Rect& rect) const {
    const Sprite* sprite = sprite_.Get();
    // Slicing needs a sprite with borders to cut along; without them the image falls through to
    // the single stretched quad.
    if (type_ == ImageType::Sliced && sprite && sprite->hasBorder()) {
        PopulateSliced(out, rect);
    } else if (type_ == ImageType::Filled) {
        PopulateFilled(out, rect);
    } else {
        out.AddQuad(Texture(), rect, SpriteUv(), color_);
    }
}

void Image::PopulateSliced(UiGeometry& out, const Rect& rect) const {
    const Sprite& sprite = *sprite_.Get();
    const Vector4 border = sprite.border();  // left, bottom, right, top in sprite pixels
    Vector2 lo = Vector2(border.x, border.y) / pixelsPerUnit_;
    Vector2 hi = Vector2(border.z, border.w) / pixelsPerUnit_;
    // A rectangle smaller than its borders shrinks them in proportion.
    for (int axis = 0; axis < 2; ++axis) {
        const float total = lo[axis] + hi[axis];
        // Borders of 30 and 10 in a width of 20 are scaled by 0.5 to 15 and 5, which leaves the
        // middle no width.
        if (total > rect.size()[axis] && total > 0) {
            const float shrink = rect.size()[axis] / total;
            lo[axis] *= shrink;
            hi[axis] *= shrink;
        }
    }
    const float xs[] = {rect.xMin(), rect.xMin() + lo.x, rect.xMax() - hi.x, rect.xMax()};
    const float ys[] = {rect.yMin(), rect.yMin() + lo.y, rect.yMax() - hi.y, rect.yMax()};
    const Vector2 size = sprite.rect().size();
    // Texture cuts stay at the full border width even when the drawn borders shrank, so corners
    // are scaled and not cropped. A 32 pixel sprite with borders of 8 is cut at 0, 8, 24 and 32.
    const float us[] = {0, border.x, size.x - border.z, size.x};
    const float vs[] = {0, border.y, size.y - border.w, size.y};
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            if (row == 1 && col == 1 && !fillCenter_) continue;
            const Rect local = Rect::MinMax({xs[col], ys[row]}, {xs[col + 1], ys[row + 1]});
            const Rect uv = Rect::MinMax(sprite.UvAt({us[col], vs[row]}), sprite.UvAt({us[col + 1], vs[row + 1]}));
            out.AddQuad(sprite.texture() ? *sprite.texture() : WhiteTexture(), local, uv, color_);
        }
    }
}

void Image::PopulateFilled(UiGeometry& out, const Rect& rect) const {
    if (fillAmount_ <= 0) return;
    const Rect uv = SpriteUv();
    // Changing the fill method leaves the stored origin alone, so it may be too large by now:
    // origin 3 kept from a radial method acts as 1 for Horizontal.
    const int origin = std::clamp(fillOrigin_, 0, OriginCount(fillMethod_) - 1);
    if (fillMethod_ == FillMethod::Horizontal || fillMethod_ == FillMethod::Vertical) {
        const int axis = fillMethod_ == FillMethod::Horizontal ? 0 : 1;
        Vector2 lo = rect.min();
        Vector2 hi = rect.max();
        Vector2 uvLo = uv.min();
        Vector2 uvHi = uv.max();
        const float cut = fillAmount_;
        // At amount 0.25 a rectangle spanning 0 to 200 keeps 0 to 50 from origin 0, or 150 to 200
        // from origin 1, with the matching quarter of the texture.
        if (origin == 0) {
            hi[axis] = lo[axis] + rect.size()[axis] * cut;
            uvHi[axis] = uvLo[axis] + uv.size()[axis] * cut;
        } else {
            lo[axis] = hi[axis] - rect.size()[axis] * cut;
            uvLo[axis] = uvHi[axis] - uv.size()[axis] * cut;
        }
        out.AddQuad(Texture(), Rect::MinMax(lo, hi), Rect::MinMax(uvLo, uvHi), color_);
        return;
    }
    // A radial fill is the rectangle cut to the swept angle around the pivot, in pieces
    // of at most 90 degrees so that each piece is convex.
    const RadialLayout layout = RadialFor(fillMethod_, origin);
    const Vector2 pivot = rect.min() + rect.size() * layout.pivot;
    const float sweep = layout.sweep * fillAmount_;
    // A clockwise fill grows towards smaller angles from its start; a counterclockwise one begins
    // at the far end of the sweep and grows back. For Radial90 at origin 0 and amount 0.5 that is
    // 45 to 90, or 0 to 45.
    const float from = fillClockwise_ ? layout.clockwiseStart - sweep : layout.clockwiseStart - layout.sweep;
    const float to = fillClockwise_ ? layout.clockwiseStart : from + sweep;
    const Polygon whole = RectPolygon(rect, uv);
    // The small margin keeps rounding from adding a sliver after the last piece. A sweep of 225
    // degrees gives pieces of 90, 90 and 45.
    for (float start = from; start < to - 1e-4f; start += 90) {
        const float end = std::min(start + 90, to);
        const Vector2 d0 = Direction(start);
        const Vector2 d1 = Direction(end);
        Polygon piece = ClipPolygon(whole, [&](Vector2 p) { return Cross(d0, p - pivot); });
        piece = ClipPolygon(piece, [&](Vector2 p) { return -Cross(d1, p - pivot); });
        if (piece.size() >= 3) out.AddPolygon(Texture(), piece, color_);
    }
}

void RawImage::Populate(UiGeometry& out, const Rect& rect) const {
    const UiTexture* texture = texture_.Get();
    out.AddQuad(texture ? *texture : WhiteTexture(), rect, uvRect_, color_);
}

void Image::RegisterFields() {
    ComponentRegistry::RegisterEnum<ImageType>(
        {{"Simple", ImageType::Simple}, {"Sliced", ImageType::Sliced}, {"Filled", ImageType::Filled}});
    ComponentRegistry::RegisterEnum<FillMethod>({{"Horizontal", FillMethod::Horizontal},
                                                 {"Vertical", FillMethod::Vertical},
                                                 {"Radial90", FillMethod::Radial90},
                                                 {"Radial180", FillMethod::Radial180},
                                                 {"Radial360", FillMethod::Radial360}});
    auto image = ComponentRegistry::Register<Image>("Image");
    // The strings are the names templates see and need not match the members: imageType stands for
    // type_.
    RegisterSharedFields(image)
        .Field("sprite", &Image::sprite_)
        .Field("imageType", &Image::type_)
        .Field("fillCenter", &Image::fillCenter_)
        .Field("pixelsPerUnitMultiplier", &Image::pixelsPerUnit_)
        .Field("fillMethod", &Image::fillMethod_)
        .Field("fillOrigin", &Image::fillOrigin_)
        .Field("fillAmount", &Image::fillAmount_)
        .Field("fillClockwise", &Image::fillClockwise_);
}

void RawImage::RegisterFields() {
    auto raw = ComponentRegistry::Register<RawImage>("RawImage");
    RegisterSharedFields(raw).Field("texture", &RawImage::texture_);
}

}  // namespace engine
