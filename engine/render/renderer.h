#pragma once
// Draws the scene with OpenGL 3.3 core (features that OpenGL ES 3.0 has as well) into the
// window's context. Created after the engine and the window, it draws every frame from the
// engine's render hook: each enabled camera in turn (those with a target texture first),
// then the UI's canvases over them, then the frame goes to the window. Headless runs make no Renderer at all: the effects
// still simulate, nothing is drawn.

#include <memory>

#include "engine/render/image.h"
#include "engine/render/render_texture.h"

namespace engine {

class Engine;
class Window;

struct RenderStats {
    int cameras = 0;
    int drawCalls = 0;
    size_t meshInstances = 0;  // mesh renderers drawn, over all cameras
    int uiTextureUploads = 0;  // UI textures sent to the GPU this frame
};

class Renderer {
public:
    // Registers with the engine's render hook. Throws std::runtime_error when the GL
    // context cannot run the renderer's shaders.
    Renderer(Engine& engine, Window& window);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Draws one frame now (the render hook calls this).
    void Render();

    // The last frame drawn for the screen, top row first. std::logic_error before the
    // first frame.
    RgbaImage CaptureScreen() const;
    // What a camera last drew into texture. std::logic_error if none has.
    RgbaImage ReadPixels(const RenderTexture& texture) const;

    const RenderStats& stats() const;

private:
    class Impl;
    std::unique_ptr<Impl> impl_;
    std::shared_ptr<Renderer*> hookToken_;
};

}  // namespace engine
