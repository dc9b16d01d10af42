/*
 * Turns the scene into one frame. Render sorts the cameras, and DrawCamera takes each through a
 * fixed chain: clear, build the draw list, upload the instances, then draw opaque meshes, shadows,
 * transparent meshes and effects. The UI is drawn once after the cameras, and the frame is then
 * presented unless the window is hidden. The passes share GL state and the members list_ and
 * stats_, so their order matters. The engine reaches the renderer through a hook that holds only a
 * weak token.
 */
#include "engine/render/renderer.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>
#include <glm/gtc/type_ptr.hpp>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/internal/draw_list.h"
#include "engine/render/internal/gl/effect_buffer.h"
#include "engine/render/internal/gl/gl_program.h"
#include "engine/render/internal/gl/gpu_mesh_cache.h"
#include "engine/render/internal/gl/render_targets.h"
#include "engine/render/internal/gl/shaders.h"
#include "engine/render/internal/gl/ui_pass.h"
#include "engine/render/light.h"
#include "engine/render/render_environment.h"
#include "engine/window/internal/driver_state_scope.h"
#include "engine/window/window.h"

namespace engine {
namespace {

// Returns the name, so that a buffer can be made inside Impl's initializer list.
GLuint MakeBuffer() {
    GLuint buffer = 0;
    glGenBuffers(1, &buffer);
    return buffer;
}

}  // namespace

// Owns the GL objects and the per-frame working data, which keeps GL types out of the public
// header.
class Renderer::Impl {
public:
    explicit Impl(Window& window)
        : window_(window),
          meshProgram_("mesh", shaders::kMeshVertex, shaders::kMeshFragment),
          effectProgram_("effect", shaders::kEffectVertex, shaders::kEffectFragment),
          instanceBuffer_(MakeBuffer()),
          meshes_(instanceBuffer_) {}
    // Deleting GL objects needs the context, so the renderer must be destroyed while the window's
    // context still exists.
    ~Impl() { glDeleteBuffers(1, &instanceBuffer_); }
    Impl(const Impl&) = delete;
    Impl& operator=(const Impl&) = delete;

    void Render();
    RgbaImage CaptureScreen() const { return targets_.ReadScreen(); }
    RgbaImage ReadPixels(const RenderTexture& texture) const { return targets_.ReadTexture(texture); }
    const RenderStats& stats() const { return stats_; }

private:
    void DrawCamera(const Camera& camera);
    void SetMeshUniforms(const Camera& camera);
    void DrawBatches(bool transparent);
    void DrawUi();

    Window& window_;
    GlProgram meshProgram_;
    GlProgram effectProgram_;
    // Must stay declared before meshes_: members are initialised in declaration order, and the
    // cache's constructor takes this name.
    GLuint instanceBuffer_;
    GpuMeshCache meshes_;
    RenderTargets targets_;
    EffectBuffer effects_;
    UiPass ui_;
    DrawList list_;
    RenderStats stats_;
};

void Renderer::Impl::Render() {
    [[maybe_unused]] const DriverStateScope driverState;
    // The counters restart here, so stats() describes the latest Render call alone.
    stats_ = {};
    meshes_.Collect();
    targets_.Collect();
    ui_.Collect();
    std::vector<Camera*> cameras = Camera::allCameras();
    // Pictures for textures come first, so the screen's cameras can show them this frame.
    std::stable_sort(cameras.begin(), cameras.end(), [](const Camera* a, const Camera* b) {
        // A texture camera of depth 5 and screen cameras of depth 0 and -1 draw in the order 5,
        // -1, 0. Equal depths keep their order from allCameras, because the sort is stable.
        if ((a->targetTexture != nullptr) != (b->targetTexture != nullptr)) return a->targetTexture != nullptr;
        return a->depth < b->depth;
    });
    targets_.BindScreen(window_.width(), window_.height());
    // Without a camera the screen shows black rather than an old frame.
    glDisable(GL_SCISSOR_TEST);
    // glClear obeys the scissor box, and DrawCamera leaves that test on; with it still enabled
    // only the last camera's rectangle would be cleared.
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    for (const Camera* camera : cameras) DrawCamera(*camera);
    DrawUi();
    // A hidden window still gets its frame drawn, only not shown, so CaptureScreen has a picture
    // to read.
    if (!window_.hidden()) {
        targets_.PresentScreen();
        window_.SwapBuffers();
    }
}

void Renderer::Impl::DrawCamera(const Camera& camera) {
    ++stats_.cameras;
    if (camera.targetTexture) targets_.BindTexture(camera.targetTexture);
    else targets_.BindScreen(window_.width(), window_.height());
    const Rect pixels = camera.pixelRect();
    // Rounds to the nearest whole pixel, halves away from zero: a width of 320.5 becomes 321, one
    // of 0.4 becomes 0.
    const GLint x = static_cast<GLint>(std::lround(pixels.x)), y = static_cast<GLint>(std::lround(pixels.y));
    const GLsizei w = static_cast<GLsizei>(std::lround(pixels.width)), h = static_cast<GLsizei>(std::lround(pixels.height));
    // An empty rectangle draws nothing and does not even clear, though the camera is already
    // counted in the stats.
    if (w <= 0 || h <= 0) return;
    glViewport(x, y, w, h);
    // The viewport does not limit glClear; without the scissor one camera's clear would wipe the
    // whole target, including what other cameras drew.
    glEnable(GL_SCISSOR_TEST);
    glScissor(x, y, w, h);
    // glClear leaves the depth buffer alone while the depth mask is off, so the mask has to be on
    // before the clears below.
    glDepthMask(GL_TRUE);
    // Any other flag clears nothing: this camera then draws over the colour and depth already in
    // the target.
    if (camera.clearFlags == CameraClearFlags::SolidColor) {
        const Color& c = camera.backgroundColor;
        glClearColor(c.r, c.g, c.b, c.a);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    } else if (camera.clearFlags == CameraClearFlags::Depth) {
        glClear(GL_DEPTH_BUFFER_BIT);
    }

    // Everything below reads list_, so it has to be filled before the upload and the passes.
    BuildDrawList(camera, list_);
    stats_.meshInstances += list_.instances.size();
    // One upload serves both mesh passes; each batch later finds its own slice through
    // firstInstance.
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list_.instances.size() * sizeof(InstanceData)),
                 list_.instances.data(), GL_STREAM_DRAW);

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    // Fronts wind clockwise on screen: the world's axes are left-handed (+z forward).
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CW);
    glDisable(GL_BLEND);
    glUseProgram(meshProgram_.id());
    SetMeshUniforms(camera);
    DrawBatches(false);

    // Everything after the opaque meshes blends over them and leaves the depth alone.
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    // Applies right to left: world to camera first, then the projection.
    const Matrix4 viewProjection = camera.projectionMatrix() * camera.worldToCameraMatrix();
    glDisable(GL_CULL_FACE);
    glUseProgram(effectProgram_.id());
    glUniformMatrix4fv(effectProgram_.Uniform("uViewProjection"), 1, GL_FALSE, glm::value_ptr(viewProjection));
    glEnable(GL_POLYGON_OFFSET_FILL);
    // The negative offset pulls shadows slightly towards the viewer, so that one lying on a
    // surface passes the depth test instead of flickering against it.
    glPolygonOffset(-1, -1);
    if (effects_.Draw(list_.shadows)) ++stats_.drawCalls;
    glDisable(GL_POLYGON_OFFSET_FILL);

    glEnable(GL_CULL_FACE);
    // Uniform values live in the program object, so those set for the opaque pass still hold here.
    // With depth writes off, the order of the passes decides what blends over what.
    glUseProgram(meshProgram_.id());
    DrawBatches(true);

    glDisable(GL_CULL_FACE);
    glUseProgram(effectProgram_.id());
    if (effects_.Draw(list_.effects)) ++stats_.drawCalls;
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    // The element buffer binding belongs to the vertex array, so leaving one bound would let a
    // later binding change that mesh's state.
    glBindVertexArray(0);
}

void Renderer::Impl::DrawUi() {
    // The last camera may have drawn into a texture, so the screen has to be bound again.
    targets_.BindScreen(window_.width(), window_.height());
    const UiPassStats drawn = ui_.Draw(window_.width(), window_.height());
    stats_.drawCalls += drawn.drawCalls;
    stats_.uiTextureUploads = drawn.textureUploads;
}

// glUniform calls write to the program in use, so meshProgram_ must be current before this is
// called.
void Renderer::Impl::SetMeshUniforms(const Camera& camera) {
    const Matrix4 view = camera.worldToCameraMatrix();
    const Matrix4 projection = camera.projectionMatrix();
    glUniformMatrix4fv(meshProgram_.Uniform("uView"), 1, GL_FALSE, glm::value_ptr(view));
    glUniformMatrix4fv(meshProgram_.Uniform("uProjection"), 1, GL_FALSE, glm::value_ptr(projection));
    // Without a sun the light is black; the direction is then only a valid unit vector.
    Vector3 toLight{0, 1, 0};
    Vector3 lightColor{0, 0, 0};
    if (const Light* sun = Light::sun()) {
        // The light travels along its forward axis, so the negated axis points from a surface back
        // to the light.
        toLight = -glm::normalize(sun->transform().forward());
        lightColor = Vector3{sun->color.r, sun->color.g, sun->color.b} * sun->intensity;
    }
    glUniform3fv(meshProgram_.Uniform("uToLight"), 1, glm::value_ptr(toLight));
    glUniform3fv(meshProgram_.Uniform("uLightColor"), 1, glm::value_ptr(lightColor));
    // Built once, on first use, to supply the header's defaults when no environment is enabled.
    static const RenderEnvironment kDefaults;
    const RenderEnvironment* environment = RenderEnvironment::current();
    const RenderEnvironment& env = environment ? *environment : kDefaults;
    glUniform3f(meshProgram_.Uniform("uAmbient"), env.ambientColor.r, env.ambientColor.g, env.ambientColor.b);
    glUniform3f(meshProgram_.Uniform("uFogColor"), env.fogColor.r, env.fogColor.g, env.fogColor.b);
    // Packs start, end and an on/off switch into one vector; the defaults give (40, 150, 0).
    glUniform3f(meshProgram_.Uniform("uFog"), env.fogStartDistance, env.fogEndDistance, env.fog ? 1.0f : 0.0f);
}

// Called twice per camera on the same list, once for each value of transparent; within a pass the
// batches keep their list order.
void Renderer::Impl::DrawBatches(bool transparent) {
    const GLint lit = meshProgram_.Uniform("uLit");
    for (const MeshBatch& batch : list_.batches) {
        if (batch.transparent != transparent) continue;
        const GpuMesh& gpu = meshes_.Get(batch.mesh);
        // The draw call in GL 3.3 takes no first instance, so the instance attributes are set to
        // start there instead: firstInstance 5 with a count of 3 draws instances 5, 6 and 7.
        meshes_.BindInstances(gpu, batch.firstInstance);
        glUniform1f(lit, batch.lit ? 1.0f : 0.0f);
        glDrawElementsInstanced(GL_TRIANGLES, gpu.indexCount, GL_UNSIGNED_INT, nullptr,
                                static_cast<GLsizei>(batch.instanceCount));
        ++stats_.drawCalls;
    }
}

// Only the renderer owns the token, so the hook's weak copy can be locked just as long as the
// renderer lives. The hook is added last: if creating Impl throws, none is left behind pointing at
// a dead object.
Renderer::Renderer(Engine& engine, Window& window) : hookToken_(std::make_shared<Renderer*>(this)) {
    {
        [[maybe_unused]] const DriverStateScope driverState;
        impl_ = std::make_unique<Impl>(window);
    }
    // The hook outlives nothing: once the renderer is gone it does nothing.
    engine.AddRenderHook([token = std::weak_ptr<Renderer*>(hookToken_)] {
        if (auto self = token.lock()) (*self)->Render();
    });
}

// Defined here because destroying the unique_ptr needs the complete Impl type.
Renderer::~Renderer() = default;

void Renderer::Render() { impl_->Render(); }
RgbaImage Renderer::CaptureScreen() const { return impl_->CaptureScreen(); }
RgbaImage Renderer::ReadPixels(const RenderTexture& texture) const { return impl_->ReadPixels(texture); }
const RenderStats& Renderer::stats() const { return impl_->stats(); }

}  // namespace engine
