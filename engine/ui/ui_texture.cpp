/*
 * Stores a texture's pixels as one row-major array and samples it with bilinear filtering. The
 * array holds exactly width × height pixels from construction on, and the writing methods check
 * their arguments first because Index does no checking. Each successful write raises the version
 * once, however many pixels it touches.
 */
#include "engine/ui/ui_texture.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace engine {

UiTexture::UiTexture(std::string name, int width, int height, Rgba8 fill)
    : name_(std::move(name)), width_(width), height_(height) {
    if (width <= 0 || height <= 0) {
        throw std::invalid_argument("width, height: a texture needs a positive size, got " + std::to_string(width) +
                                    "x" + std::to_string(height));
    }
    // Both sides are widened before multiplying, so the product is not computed in int.
    pixels_.assign(static_cast<size_t>(width) * static_cast<size_t>(height), fill);
}

void UiTexture::SetPixel(int x, int y, Rgba8 color) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) {
        throw std::out_of_range("x, y: (" + std::to_string(x) + ", " + std::to_string(y) + ") is outside the texture");
    }
    pixels_[Index(x, y)] = color;
    ++version_;
}

void UiTexture::SetPixels(std::vector<Rgba8> pixels) {
    // The size must match, since the width and height stay fixed and Index relies on them.
    if (pixels.size() != pixels_.size()) {
        throw std::invalid_argument("pixels: expected " + std::to_string(pixels_.size()) + " pixels, got " +
                                    std::to_string(pixels.size()));
    }
    pixels_ = std::move(pixels);
    ++version_;
}

void UiTexture::WriteBlock(int x, int y, int width, int height, const std::vector<Rgba8>& block) {
    // All checks come before the first write, so a refused block leaves pixels and version
    // untouched. A block with a zero side passes if its vector is empty, and still raises the
    // version.
    if (x < 0 || y < 0 || width < 0 || height < 0 || x + width > width_ || y + height > height_ ||
        block.size() != static_cast<size_t>(width) * static_cast<size_t>(height)) {
        throw std::out_of_range("block: a " + std::to_string(width) + "x" + std::to_string(height) + " block at (" +
                                std::to_string(x) + ", " + std::to_string(y) + ") does not fit the texture");
    }
    for (int row = 0; row < height; ++row) {
        for (int col = 0; col < width; ++col) {
            pixels_[Index(x + col, y + row)] = block[static_cast<size_t>(row * width + col)];
        }
    }
    ++version_;
}

Vector4 UiTexture::Sample(Vector2 uv) const {
    // Texel centres lie at half steps, hence the 0.5. With width 4, u = 0.5 gives 1.5, an even
    // blend of columns 1 and 2, while u = 0 gives -0.5, clamped to column 0.
    const float fx = std::clamp(uv.x * static_cast<float>(width_) - 0.5f, 0.0f, static_cast<float>(width_ - 1));
    const float fy = std::clamp(uv.y * static_cast<float>(height_) - 0.5f, 0.0f, static_cast<float>(height_ - 1));
    const int x0 = static_cast<int>(fx);
    const int y0 = static_cast<int>(fy);
    // At the last column the neighbour is the column itself, so the read stays inside the array.
    const int x1 = std::min(x0 + 1, width_ - 1);
    const int y1 = std::min(y0 + 1, height_ - 1);
    const float tx = fx - static_cast<float>(x0);
    const float ty = fy - static_cast<float>(y0);
    auto texel = [this](int px, int py) {
        const Rgba8 p = pixels_[Index(px, py)];
        return Vector4(p.r, p.g, p.b, p.a) / 255.0f;
    };
    const Vector4 bottom = glm::mix(texel(x0, y0), texel(x1, y0), tx);
    const Vector4 top = glm::mix(texel(x0, y1), texel(x1, y1), tx);
    return glm::mix(bottom, top, ty);
}

const UiTexture& WhiteTexture() {
    // Built on the first call and shared by all callers afterwards.
    static const UiTexture white("White", 1, 1, Rgba8{255, 255, 255, 255});
    return white;
}

}  // namespace engine
