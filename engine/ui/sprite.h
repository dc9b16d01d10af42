#pragma once
// A sprite: a rectangle of a texture, with the borders that a sliced image keeps unscaled
// (left, bottom, right, top, in texture pixels). Loaded from PNG files or generated shapes
// through Resources, or made in code from a texture.

#include <memory>
#include <string>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/rect.h"
#include "engine/ui/ui_texture.h"

namespace engine {

class Sprite final : public Object {
public:
    // The whole texture; std::invalid_argument for a null texture, a rectangle outside it
    // or borders that leave no middle.
    Sprite(std::string name, std::shared_ptr<UiTexture> texture, Vector4 border = {0, 0, 0, 0});
    Sprite(std::string name, std::shared_ptr<UiTexture> texture, Rect rect, Vector4 border);

    const std::string& name() const { return name_; }
    const std::shared_ptr<UiTexture>& texture() const { return texture_; }
    // In texture pixels.
    const Rect& rect() const { return rect_; }
    const Vector4& border() const { return border_; }
    bool hasBorder() const { return border_ != Vector4(0, 0, 0, 0); }

    // The texture coordinates of a point given in the sprite's own pixels (0..rect size).
    Vector2 UvAt(Vector2 spritePixel) const;

private:
    std::string name_;
    std::shared_ptr<UiTexture> texture_;
    Rect rect_;
    Vector4 border_;
};

}  // namespace engine
