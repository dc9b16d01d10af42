#pragma once
// Draws the UI's canvases over the finished 3D frame, in their drawing order: every draw
// list's triangles go into one vertex and index stream per frame, and each command is one
// draw with its texture and, when clipped, a scissor rectangle. Blending matches the
// software rasterizer: straight alpha over what is there, coverage added to the alpha.

#include <memory>

#include "engine/render/internal/gl/gl_program.h"
#include "engine/render/internal/gl/stream_buffer.h"
#include "engine/render/internal/gl/ui_texture_cache.h"

namespace engine {

struct UiPassStats {
    int drawCalls = 0;
    int textureUploads = 0;
};

class UiPass {
public:
    UiPass();
    ~UiPass();
    UiPass(const UiPass&) = delete;
    UiPass& operator=(const UiPass&) = delete;

    // Fits the running engine's UI, if it has one, to a screen of width × height pixels,
    // builds its draw lists and draws them into the bound framebuffer.
    UiPassStats Draw(int width, int height);
    // Frees the GPU copies of textures that are gone.
    void Collect() { textures_.Collect(); }

private:
    struct Stream;

    GlProgram program_;
    StreamBuffer buffer_;
    UiTextureCache textures_;
    std::unique_ptr<Stream> stream_;
};

}  // namespace engine
