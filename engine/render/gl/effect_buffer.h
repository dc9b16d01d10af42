#pragma once
// A vertex array over one stream of effect vertices (lines, trails, particles, blob
// shadows), refilled for every draw.

#include <epoxy/gl.h>

#include "engine/render/effect_geometry.h"

namespace engine {

class EffectBuffer {
public:
    EffectBuffer();
    ~EffectBuffer();
    EffectBuffer(const EffectBuffer&) = delete;
    EffectBuffer& operator=(const EffectBuffer&) = delete;

    // Uploads and draws the geometry; returns whether there was anything to draw.
    bool Draw(const EffectGeometry& geometry);

private:
    GLuint vertexArray_ = 0;
    GLuint vertices_ = 0;
    GLuint indices_ = 0;
};

}  // namespace engine
