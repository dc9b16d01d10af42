#include "engine/render/internal/gl/ui_pass.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#include "engine/render/internal/gl/buffer_offset.h"
#include "engine/render/internal/gl/shaders.h"
#include "engine/ui/draw_list.h"
#include "engine/ui/ui_system.h"

namespace engine {
namespace {

// The pixels whose centres lie inside the clip rectangle (edges included), as the
// software rasterizer tests them.
void Scissor(const Rect& clip) {
    const auto first = [](float edge) { return static_cast<GLint>(std::ceil(edge - 0.5f)); };
    const auto end = [](float edge) { return static_cast<GLint>(std::floor(edge - 0.5f)) + 1; };
    const GLint x = first(clip.xMin()), y = first(clip.yMin());
    glScissor(x, y, std::max(0, end(clip.xMax()) - x), std::max(0, end(clip.yMax()) - y));
}

}  // namespace

// The frame's triangles, every list's after the one before.
struct UiPass::Stream {
    std::vector<UiVertex> vertices;
    std::vector<uint32_t> indices;

    void Fill(const std::vector<CanvasDrawList>& lists) {
        vertices.clear();
        indices.clear();
        for (const CanvasDrawList& list : lists) {
            // GL ES 3.0 has no base vertex for indexed draws: the indices are moved instead.
            const auto base = static_cast<uint32_t>(vertices.size());
            vertices.insert(vertices.end(), list.vertices.begin(), list.vertices.end());
            for (uint32_t index : list.indices) indices.push_back(base + index);
        }
    }
};

UiPass::UiPass()
    : program_("ui", shaders::kUiVertex, shaders::kUiFragment),
      buffer_(sizeof(UiVertex), {{0, 2, offsetof(UiVertex, position)},
                                 {1, 2, offsetof(UiVertex, uv)},
                                 {2, 4, offsetof(UiVertex, color)}}),
      stream_(std::make_unique<Stream>()) {}

// Out of line: Stream is complete only here.
UiPass::~UiPass() = default;

UiPassStats UiPass::Draw(int screenWidth, int screenHeight) {
    UiPassStats stats;
    const std::shared_ptr<UiSystem> ui = UiSystem::Find();
    if (!ui || screenWidth <= 0 || screenHeight <= 0) return stats;
    // The canvases fit the screen they are drawn on. The lists are built here, whichever
    // render hook runs first, so the UI never shows the previous frame's layout.
    ui->SetScreenSize({static_cast<float>(screenWidth), static_cast<float>(screenHeight)});
    const std::vector<CanvasDrawList>& lists = ui->BuildDrawLists();
    const bool any = std::any_of(lists.begin(), lists.end(), [](const CanvasDrawList& l) { return !l.commands.empty(); });
    if (!any) return stats;

    const uint64_t uploadsBefore = textures_.uploads();
    stream_->Fill(lists);
    buffer_.Upload(stream_->vertices, stream_->indices);
    glViewport(0, 0, screenWidth, screenHeight);
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glUseProgram(program_.id());
    glUniform2f(program_.Uniform("uScreenSize"), static_cast<float>(screenWidth), static_cast<float>(screenHeight));
    glUniform1i(program_.Uniform("uTexture"), 0);
    glActiveTexture(GL_TEXTURE0);

    size_t listStart = 0;
    for (const CanvasDrawList& list : lists) {
        for (const UiDrawCommand& command : list.commands) {
            if (command.indexCount == 0) continue;
            glBindTexture(GL_TEXTURE_2D, textures_.Get(command.texture ? *command.texture : WhiteTexture()));
            if (command.clipped) {
                glEnable(GL_SCISSOR_TEST);
                Scissor(command.clipRect);
            } else {
                glDisable(GL_SCISSOR_TEST);
            }
            glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(command.indexCount), GL_UNSIGNED_INT,
                           BufferOffset((listStart + command.firstIndex) * sizeof(uint32_t)));
            ++stats.drawCalls;
        }
        listStart += list.indices.size();
    }
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    glBindVertexArray(0);
    stats.textureUploads = static_cast<int>(textures_.uploads() - uploadsBefore);
    return stats;
}

}  // namespace engine
