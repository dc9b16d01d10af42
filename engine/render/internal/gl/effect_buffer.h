#pragma once
// Draws one stream of effect vertices (lines, trails, particles, blob shadows), refilled
// for every draw.

#include "engine/render/effect_geometry.h"
#include "engine/render/internal/gl/stream_buffer.h"

namespace engine {

class EffectBuffer {
public:
    EffectBuffer();

    // Uploads and draws the geometry; returns whether there was anything to draw.
    bool Draw(const EffectGeometry& geometry);

private:
    StreamBuffer stream_;
};

}  // namespace engine
