#pragma once
// The framebuffers the cameras draw into: one for the screen, kept offscreen so that the
// last frame can always be read back (screenshots, tests) and copied to the window, and
// one per RenderTexture, made on first use and freed when the texture is gone.

#include <epoxy/gl.h>

#include <memory>
#include <unordered_map>

#include "engine/render/image.h"
#include "engine/render/render_texture.h"

namespace engine {

class RenderTargets {
public:
    RenderTargets() = default;
    ~RenderTargets();
    RenderTargets(const RenderTargets&) = delete;
    RenderTargets& operator=(const RenderTargets&) = delete;

    // Binds the screen's framebuffer, remade when the size changed.
    void BindScreen(int width, int height);
    void BindTexture(const std::shared_ptr<RenderTexture>& texture);
    // Copies the screen's framebuffer to the window's own.
    void PresentScreen() const;

    // std::logic_error when nothing was drawn into it yet.
    RgbaImage ReadScreen() const;
    RgbaImage ReadTexture(const RenderTexture& texture) const;
    // Frees the framebuffers of textures that are gone.
    void Collect();

private:
    struct Target {
        GLuint framebuffer = 0;
        GLuint color = 0;  // a texture for render textures, a renderbuffer for the screen
        GLuint depth = 0;
        int width = 0;
        int height = 0;
    };
    struct TextureEntry {
        std::weak_ptr<RenderTexture> source;
        Target target;
    };
    static Target Make(int width, int height, bool colorAsTexture);
    static void Release(Target& target, bool colorAsTexture);
    static RgbaImage Read(const Target& target);

    Target screen_;
    std::unordered_map<const RenderTexture*, TextureEntry> textures_;
};

}  // namespace engine
