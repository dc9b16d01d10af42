/*
 * Calls the registration function of each render component type listed here, so that templates can
 * name those components and their fields. It must run before such templates are built; a new
 * component type needs its own line.
 */
#include "engine/render/render_components.h"

#include "engine/render/blob_shadow.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/mesh_shape.h"
#include "engine/render/particle_system.h"
#include "engine/render/render_environment.h"
#include "engine/render/trail_renderer.h"

namespace engine {

void RegisterRenderComponents() {
    RegisterMeshShapeNames();
    MeshRenderer::RegisterFields();
    Camera::RegisterFields();
    Light::RegisterFields();
    RenderEnvironment::RegisterFields();
    BlobShadow::RegisterFields();
    LineRenderer::RegisterFields();
    TrailRenderer::RegisterFields();
    ParticleSystem::RegisterFields();
}

}  // namespace engine
