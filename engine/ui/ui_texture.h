#pragma once
// A texture the UI draws from, kept on the CPU: RGBA8 pixels, rows bottom-up (row 0 is
// v = 0). The version counts changes, so a GPU renderer re-uploads only what changed and
// the software rasterizer reads the pixels directly. A texture may instead show what a
// camera draws into a RenderTexture: the GPU renderer then samples that picture, and the
// CPU pixels (what the software rasterizer sees) stay as they are.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/render/render_texture.h"

namespace engine {

struct Rgba8 {
    uint8_t r = 0, g = 0, b = 0, a = 0;
    bool operator==(const Rgba8&) const = default;
};

class UiTexture final : public Object {
public:
    // std::invalid_argument for a size that is not positive.
    UiTexture(std::string name, int width, int height, Rgba8 fill = {});

    const std::string& name() const { return name_; }
    int width() const { return width_; }
    int height() const { return height_; }
    uint64_t version() const { return version_; }

    const std::vector<Rgba8>& pixels() const { return pixels_; }
    Rgba8 GetPixel(int x, int y) const { return pixels_[Index(x, y)]; }
    // std::out_of_range outside the texture.
    void SetPixel(int x, int y, Rgba8 color);
    // Replaces every pixel; std::invalid_argument unless there are width × height of them.
    void SetPixels(std::vector<Rgba8> pixels);
    // Copies a block of width × height pixels (rows bottom-up) with its lower-left corner at
    // (x, y); std::out_of_range when it does not fit.
    void WriteBlock(int x, int y, int width, int height, const std::vector<Rgba8>& block);

    // Bilinear sample at (u, v) in [0, 1], clamped at the edges, as a colour in 0..1.
    Vector4 Sample(Vector2 uv) const;

    // Shows what a camera draws into `source` (null: its own pixels again). Kept weakly:
    // once the render texture is gone the texture shows its own pixels.
    void ShowRenderTexture(const std::shared_ptr<RenderTexture>& source) { renderSource_ = source; }
    std::shared_ptr<RenderTexture> renderSource() const { return renderSource_.lock(); }

private:
    size_t Index(int x, int y) const { return static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x); }

    std::string name_;
    int width_;
    int height_;
    uint64_t version_ = 1;
    std::vector<Rgba8> pixels_;
    std::weak_ptr<RenderTexture> renderSource_;
};

// One plain white texel: what untextured graphics draw with.
const UiTexture& WhiteTexture();

}  // namespace engine
