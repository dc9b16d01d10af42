/*
 * Decodes PNG bytes, flips the rows into a new texture and hands that texture to the sprite it
 * returns.
 */
#include "engine/ui/internal/png_sprite.h"

#include <vector>

#include "engine/render/image.h"

namespace engine {

std::unique_ptr<Sprite> DecodePngSprite(const std::string& name, const std::string& bytes) {
    const RgbaImage image = DecodePng(bytes);
    const int width = image.width;
    const int height = image.height;
    std::vector<Rgba8> pixels(static_cast<size_t>(width) * static_cast<size_t>(height));
    for (int y = 0; y < height; ++y) {
        // The last source row fills y 0: at height 4, y 0 reads row 3 and y 3 reads row 0. Each
        // pixel is four bytes.
        const uint8_t* row = image.rgba.data() + static_cast<size_t>(height - 1 - y) * static_cast<size_t>(width) * 4;
        for (int x = 0; x < width; ++x) {
            const uint8_t* p = row + static_cast<size_t>(x) * 4;
            pixels[static_cast<size_t>(y * width + x)] = {p[0], p[1], p[2], p[3]};
        }
    }
    auto texture = std::make_shared<UiTexture>(name, width, height);
    texture->SetPixels(std::move(pixels));
    return std::make_unique<Sprite>(name, std::move(texture));
}

}  // namespace engine
