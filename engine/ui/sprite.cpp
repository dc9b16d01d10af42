/*
 * Checks a sprite's texture, rectangle and borders once, in the constructor, so the conversion
 * from sprite pixels to texture coordinates can run without checks. The short constructor passes
 * the whole texture's rectangle to the full one, which makes the tests for both.
 */
#include "engine/ui/sprite.h"

#include <stdexcept>

namespace engine {
namespace {

Rect WholeOf(const std::shared_ptr<UiTexture>& texture) {
    if (!texture) throw std::invalid_argument("texture: a sprite needs a texture");
    return {0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())};
}

}  // namespace

// The texture is copied, not moved, because WholeOf reads it in the same argument list and
// arguments have no fixed order of evaluation.
Sprite::Sprite(std::string name, std::shared_ptr<UiTexture> texture, Vector4 border)
    : Sprite(std::move(name), texture, WholeOf(texture), border) {}

Sprite::Sprite(std::string name, std::shared_ptr<UiTexture> texture, Rect rect, Vector4 border)
    : name_(std::move(name)), texture_(std::move(texture)), rect_(rect), border_(border) {
    const Rect whole = WholeOf(texture_);
    if (rect.width <= 0 || rect.height <= 0 || rect.x < 0 || rect.y < 0 || rect.xMax() > whole.xMax() ||
        rect.yMax() > whole.yMax()) {
        throw std::invalid_argument("rect: the sprite \"" + name_ + "\" lies outside its texture");
    }
    // Opposite borders may meet but not overlap: 16 + 16 fits a width of 32, 17 + 16 throws.
    if (border.x < 0 || border.y < 0 || border.z < 0 || border.w < 0 || border.x + border.z > rect.width ||
        border.y + border.w > rect.height) {
        throw std::invalid_argument("border: the borders of \"" + name_ + "\" do not fit inside the sprite");
    }
}

Vector2 Sprite::UvAt(Vector2 spritePixel) const {
    return {(rect_.x + spritePixel.x) / static_cast<float>(texture_->width()),
            (rect_.y + spritePixel.y) / static_cast<float>(texture_->height())};
}

}  // namespace engine
