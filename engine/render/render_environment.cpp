/*
 * Tracks enabled environments in a shared list that OnEnable and OnDisable keep up to date, and
 * hands out the one at its front.
 */
#include "engine/render/render_environment.h"

#include "engine/render/internal/enabled_list.h"
#include "engine/templates/component_registry.h"

namespace engine {

RenderEnvironment* RenderEnvironment::current() {
    const auto& all = EnabledList<RenderEnvironment>::Items();
    // Several environments may be enabled at once; only the front one counts. On null the renderer
    // falls back to a default-constructed environment.
    return all.empty() ? nullptr : all.front();
}

void RenderEnvironment::OnEnable() { EnabledList<RenderEnvironment>::Add(this); }
void RenderEnvironment::OnDisable() { EnabledList<RenderEnvironment>::Remove(this); }

void RenderEnvironment::RegisterFields() {
    ComponentRegistry::Register<RenderEnvironment>("RenderEnvironment")
        .Field("ambientColor", &RenderEnvironment::ambientColor)
        .Field("fog", &RenderEnvironment::fog)
        .Field("fogColor", &RenderEnvironment::fogColor)
        .Field("fogStartDistance", &RenderEnvironment::fogStartDistance)
        .Field("fogEndDistance", &RenderEnvironment::fogEndDistance);
}

}  // namespace engine
