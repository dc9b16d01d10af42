#include "engine/render/render_environment.h"

#include "engine/render/internal/enabled_list.h"

namespace engine {

RenderEnvironment* RenderEnvironment::current() {
    const auto& all = EnabledList<RenderEnvironment>::Items();
    return all.empty() ? nullptr : all.front();
}

void RenderEnvironment::OnEnable() { EnabledList<RenderEnvironment>::Add(this); }
void RenderEnvironment::OnDisable() { EnabledList<RenderEnvironment>::Remove(this); }

}  // namespace engine
