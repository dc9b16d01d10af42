#include "engine/ui/internal/png_sprite.h"

#include <limits>
#include <stdexcept>
#include <vector>

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb/stb_image.h>

namespace engine {

std::unique_ptr<Sprite> DecodePngSprite(const std::string& name, const std::string& bytes) {
    if (bytes.size() > static_cast<size_t>(std::numeric_limits<int>::max())) {
        throw std::invalid_argument("the PNG file is too large");
    }
    int width = 0, height = 0, channels = 0;
    stbi_uc* decoded = stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()), static_cast<int>(bytes.size()),
                                             &width, &height, &channels, 4);
    if (!decoded) throw std::invalid_argument(std::string("not a readable PNG image (") + stbi_failure_reason() + ")");
    std::vector<Rgba8> pixels(static_cast<size_t>(width) * static_cast<size_t>(height));
    for (int y = 0; y < height; ++y) {
        const stbi_uc* row = decoded + static_cast<size_t>(height - 1 - y) * static_cast<size_t>(width) * 4;
        for (int x = 0; x < width; ++x) {
            const stbi_uc* p = row + static_cast<size_t>(x) * 4;
            pixels[static_cast<size_t>(y * width + x)] = {p[0], p[1], p[2], p[3]};
        }
    }
    stbi_image_free(decoded);
    auto texture = std::make_shared<UiTexture>(name, width, height);
    texture->SetPixels(std::move(pixels));
    return std::make_unique<Sprite>(name, std::move(texture));
}

}  // namespace engine
