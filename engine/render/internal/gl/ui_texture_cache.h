#pragma once
// The GPU copies of UI textures: uploaded on first use, uploaded again only when the
// texture's version moves on, and freed once the texture is destroyed.

#include <epoxy/gl.h>

#include <cstdint>
#include <unordered_map>

#include "engine/core/object.h"
#include "engine/ui/ui_texture.h"

namespace engine {

class UiTextureCache {
public:
    UiTextureCache() = default;
    ~UiTextureCache();
    UiTextureCache(const UiTextureCache&) = delete;
    UiTextureCache& operator=(const UiTextureCache&) = delete;

    // The GL texture showing texture's current pixels, or the picture of the render
    // texture it shows.
    GLuint Get(const UiTexture& texture);
    // Frees the copies of textures that are gone.
    void Collect();

    // Uploads made so far, over the cache's life.
    uint64_t uploads() const { return uploads_; }

private:
    struct Entry {
        Ref<const UiTexture> source;
        GLuint texture = 0;
        uint64_t version = 0;
    };
    void Upload(const UiTexture& texture, Entry& entry);

    std::unordered_map<const UiTexture*, Entry> entries_;
    uint64_t uploads_ = 0;
};

}  // namespace engine
