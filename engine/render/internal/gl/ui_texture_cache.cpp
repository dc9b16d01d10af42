#include "engine/render/internal/gl/ui_texture_cache.h"

namespace engine {

UiTextureCache::~UiTextureCache() {
    for (auto& [key, entry] : entries_) glDeleteTextures(1, &entry.texture);
}

void UiTextureCache::Upload(const UiTexture& texture, Entry& entry) {
    if (entry.texture == 0) {
        glGenTextures(1, &entry.texture);
        glBindTexture(GL_TEXTURE_2D, entry.texture);
        // Bilinear and clamped at the edges, as the software rasterizer samples.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    } else {
        glBindTexture(GL_TEXTURE_2D, entry.texture);
    }
    // Rows go bottom-up in both, so row 0 is v = 0 on either side.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.width(), texture.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 texture.pixels().data());
    entry.version = texture.version();
    ++uploads_;
}

GLuint UiTextureCache::Get(const UiTexture& texture) {
    // A camera's picture lives on the GPU already; before its first frame it has no id.
    if (const auto source = texture.renderSource(); source && source->nativeTexture() != 0) {
        return source->nativeTexture();
    }
    auto found = entries_.find(&texture);
    // A texture that died can leave its address to a new one; the life handle tells them apart.
    if (found != entries_.end() && found->second.source.Get() != &texture) {
        glDeleteTextures(1, &found->second.texture);
        entries_.erase(found);
        found = entries_.end();
    }
    if (found == entries_.end()) found = entries_.emplace(&texture, Entry{&texture, 0, 0}).first;
    Entry& entry = found->second;
    if (entry.texture == 0 || entry.version != texture.version()) Upload(texture, entry);
    return entry.texture;
}

void UiTextureCache::Collect() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (!it->second.source) {
            glDeleteTextures(1, &it->second.texture);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine
