/*
 * Reads single pixels out of a packed 8-bit RGBA buffer and writes the whole buffer to a PNG file
 * through stb_image_write, reporting bad input as exceptions.
 */
#include "engine/render/image.h"

#include <stb_image_write.h>

#include <stdexcept>

namespace engine {

Color RgbaImage::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) {
        throw std::out_of_range("Pixel (" + std::to_string(x) + ", " + std::to_string(y) +
                                ") is outside the " + std::to_string(width) + "x" +
                                std::to_string(height) + " picture.");
    }
    // Widened to size_t before multiplying, so a large picture cannot overflow int. In a picture
    // 10 wide, (3, 2) starts at byte (2 * 10 + 3) * 4 = 92.
    const size_t at = (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
    return {rgba[at] / 255.0f, rgba[at + 1] / 255.0f, rgba[at + 2] / 255.0f, rgba[at + 3] / 255.0f};
}

void WritePng(const RgbaImage& image, const std::string& path) {
    if (image.width <= 0 || image.height <= 0 ||
        image.rgba.size() != static_cast<size_t>(image.width) * static_cast<size_t>(image.height) * 4) {
        throw std::invalid_argument("Cannot write an empty picture to " + path + ".");
    }
    if (!stbi_write_png(path.c_str(), image.width, image.height, 4, image.rgba.data(), image.width * 4)) {
        throw std::runtime_error("Cannot write the picture to " + path + ".");
    }
}

}  // namespace engine
