#pragma once
// An RGBA picture in memory, row 0 at the top: what the renderer reads back from a frame
// and what a screenshot writes out as PNG.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace engine {

struct RgbaImage {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;  // width * height * 4 bytes

    // The pixel at (x, y), y counted from the top, as a colour in 0..1.
    // std::out_of_range outside the picture.
    Color At(int x, int y) const;
};

// Reads a PNG file as RGBA. Throws std::runtime_error naming the file and the reason when
// it cannot be read or is no PNG.
RgbaImage ReadPng(const std::string& path);
// The same from the file's bytes; std::invalid_argument with the decoder's reason.
RgbaImage DecodePng(const std::string& bytes);

// Writes the picture as PNG. Throws std::runtime_error naming the file when it cannot be
// written, and std::invalid_argument for an empty picture.
void WritePng(const RgbaImage& image, const std::string& path);

}  // namespace engine
