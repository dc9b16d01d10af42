/*
 * Owns the framebuffers that frames are drawn into: one for the screen, remade when the size
 * changes, and one per render texture, made when first bound and found by address. Each has 8-bit
 * RGBA colour and 24-bit depth. Finished frames are copied to the window or read back as pictures
 * with the rows turned over. Textures are held weakly, and Collect frees the targets of those that
 * are gone.
 */
#include "engine/render/internal/gl/render_targets.h"

#include <stdexcept>
#include <string>

namespace engine {

RenderTargets::~RenderTargets() {
    Release(screen_, false);
    for (auto& [key, entry] : textures_) {
        // A texture may outlive this object, so it must not keep the name of a GL texture about to
        // be deleted.
        if (auto texture = entry.source.lock()) texture->nativeTexture_ = 0;
        Release(entry.target, true);
    }
}

// Leaves the new framebuffer bound and its contents undefined. Colour is a texture where it is to
// be sampled later; the screen's is a renderbuffer, since it is only blitted or read back.
RenderTargets::Target RenderTargets::Make(int width, int height, bool colorAsTexture) {
    Target target;
    target.width = width;
    target.height = height;
    glGenFramebuffers(1, &target.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    if (colorAsTexture) {
        glGenTextures(1, &target.color);
        glBindTexture(GL_TEXTURE_2D, target.color);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        // The default minifying filter expects mipmaps, and without them the texture would be
        // incomplete; linear filtering needs just this one level.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target.color, 0);
    } else {
        glGenRenderbuffers(1, &target.color);
        glBindRenderbuffer(GL_RENDERBUFFER, target.color);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, target.color);
    }
    glGenRenderbuffers(1, &target.depth);
    glBindRenderbuffer(GL_RENDERBUFFER, target.depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, target.depth);
    const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        Release(target, colorAsTexture);
        throw std::runtime_error("Cannot make a " + std::to_string(width) + "x" + std::to_string(height) +
                                 " framebuffer (status " + std::to_string(status) + ").");
    }
    return target;
}

// colorAsTexture must match the value given to Make, because texture and renderbuffer names are
// separate and the same number can exist in both. Clearing the target makes a second release do
// nothing.
void RenderTargets::Release(Target& target, bool colorAsTexture) {
    if (!target.framebuffer) return;
    glDeleteFramebuffers(1, &target.framebuffer);
    if (colorAsTexture) glDeleteTextures(1, &target.color);
    else glDeleteRenderbuffers(1, &target.color);
    glDeleteRenderbuffers(1, &target.depth);
    target = {};
}

void RenderTargets::BindScreen(int width, int height) {
    if (screen_.width != width || screen_.height != height) {
        // Release empties screen_ first, so if Make throws, no deleted names are left in it.
        Release(screen_, false);
        screen_ = Make(width, height, false);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, screen_.framebuffer);
}

void RenderTargets::BindTexture(const std::shared_ptr<RenderTexture>& texture) {
    auto found = textures_.find(texture.get());
    // A new texture can get the address of one that died, so the weak handle must also match. The
    // size is read only when the target is made.
    if (found == textures_.end() || found->second.source.lock() != texture) {
        if (found != textures_.end()) {
            Release(found->second.target, true);
            textures_.erase(found);
        }
        TextureEntry entry{texture, Make(texture->width(), texture->height(), true)};
        // Hands the GL name to the texture itself; the target here still owns it.
        texture->nativeTexture_ = entry.target.color;
        found = textures_.emplace(texture.get(), entry).first;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, found->second.target.framebuffer);
}

void RenderTargets::PresentScreen() const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, screen_.framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // Both rectangles have the same size, so pixels are copied one to one without scaling.
    glBlitFramebuffer(0, 0, screen_.width, screen_.height, 0, 0, screen_.width, screen_.height, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

RgbaImage RenderTargets::Read(const Target& target) {
    RgbaImage image;
    image.width = target.width;
    image.height = target.height;
    const size_t row = static_cast<size_t>(target.width) * 4;
    std::vector<uint8_t> upsideDown(row * static_cast<size_t>(target.height));
    glBindFramebuffer(GL_READ_FRAMEBUFFER, target.framebuffer);
    // Rows are packed without padding, as the row size computed above assumes.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, target.width, target.height, GL_RGBA, GL_UNSIGNED_BYTE, upsideDown.data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    // GL counts rows from the bottom; pictures from the top.
    image.rgba.resize(upsideDown.size());
    for (int y = 0; y < target.height; ++y) {
        // In a picture 3 rows high, row 0 is taken from GL row 2, row 1 from row 1 and row 2 from
        // row 0.
        const auto from = upsideDown.begin() + static_cast<std::ptrdiff_t>(row * static_cast<size_t>(target.height - 1 - y));
        std::copy(from, from + static_cast<std::ptrdiff_t>(row), image.rgba.begin() + static_cast<std::ptrdiff_t>(row * static_cast<size_t>(y)));
    }
    return image;
}

RgbaImage RenderTargets::ReadScreen() const {
    if (!screen_.framebuffer) throw std::logic_error("No frame has been drawn yet.");
    return Read(screen_);
}

RgbaImage RenderTargets::ReadTexture(const RenderTexture& texture) const {
    const auto found = textures_.find(&texture);
    // An expired handle means the entry belongs to a dead texture that had this address, so its
    // pixels are not returned.
    if (found == textures_.end() || found->second.source.expired()) {
        throw std::logic_error("No camera has drawn into this render texture yet.");
    }
    return Read(found->second.target);
}

void RenderTargets::Collect() {
    for (auto it = textures_.begin(); it != textures_.end();) {
        // The texture object is already gone, so unlike in the destructor there is no name to
        // reset in it.
        if (it->second.source.expired()) {
            Release(it->second.target, true);
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine
