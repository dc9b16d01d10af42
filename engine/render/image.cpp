/*
 * Converts between PNG files and RGBA pictures of four bytes a pixel, and looks up single pixels
 * as colours. Reading a file goes through the in-memory decoder, whose complaint is thrown again
 * with the path in front.
 */
#include "engine/render/image.h"

// The one place the PNG decoder is compiled in.
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb/stb_image.h>
#include <stb_image_write.h>

#include <limits>
#include <stdexcept>

#include "engine/platform/file_io.h"

namespace engine {

Color RgbaImage::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) {
        throw std::out_of_range("Pixel (" + std::to_string(x) + ", " + std::to_string(y) +
                                ") is outside the " + std::to_string(width) + "x" +
                                std::to_string(height) + " picture.");
    }
    // Rows lie one after another: in a picture 10 wide, pixel (2, 3) starts at byte (3 * 10 + 2) *
    // 4 = 128. Widening before the multiplication keeps large pictures from overflowing int.
    const size_t at = (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
    return {rgba[at] / 255.0f, rgba[at + 1] / 255.0f, rgba[at + 2] / 255.0f, rgba[at + 3] / 255.0f};
}

RgbaImage DecodePng(const std::string& bytes) {
    // The decoder takes the length as an int, so longer input is refused before the cast could cut
    // it.
    if (bytes.size() > static_cast<size_t>(std::numeric_limits<int>::max())) {
        throw std::invalid_argument("the PNG file is too large");
    }
    int width = 0, height = 0, channels = 0;
    // The closing 4 asks for RGBA whatever the file holds; channels receives the file's own count
    // and goes unused.
    stbi_uc* decoded = stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()), static_cast<int>(bytes.size()),
                                             &width, &height, &channels, 4);
    if (!decoded) throw std::invalid_argument(std::string("not a readable PNG image (") + stbi_failure_reason() + ")");
    RgbaImage image{width, height, {}};
    image.rgba.assign(decoded, decoded + static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    stbi_image_free(decoded);
    return image;
}

RgbaImage ReadPng(const std::string& path) {
    std::string bytes;
    const IoResult read = ReadWholeFile(path, bytes, kMaxResourceBytes);
    if (!read.Ok()) throw std::runtime_error(read.message);
    try {
        return DecodePng(bytes);
    } catch (const std::invalid_argument& error) {
        // The decoder's text starts with "not a readable PNG image", so path and reason join into
        // one sentence.
        throw std::runtime_error(path + " is " + error.what());
    }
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
