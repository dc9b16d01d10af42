#pragma once
// A picture a camera draws into instead of the screen (the coin counter's spinning coin).
// The renderer makes its GPU side on first use; nativeTexture() is then the GL texture id
// that a UI image shows.

#include <cstdint>
#include <stdexcept>
#include <string>

namespace engine {

class RenderTexture {
public:
    // std::invalid_argument unless both sides are positive.
    RenderTexture(int width, int height) : width_(width), height_(height) {
        if (width <= 0 || height <= 0) {
            throw std::invalid_argument("RenderTexture size must be positive, got " + std::to_string(width) + "x" +
                                        std::to_string(height) + ".");
        }
    }
    RenderTexture(const RenderTexture&) = delete;
    RenderTexture& operator=(const RenderTexture&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    uint32_t nativeTexture() const { return nativeTexture_; }

private:
    friend class RenderTargets;
    int width_;
    int height_;
    uint32_t nativeTexture_ = 0;
};

}  // namespace engine
