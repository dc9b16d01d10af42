/*
 * Enabled lights join a shared list and leave it when disabled; the sun is whichever stands at its
 * front, looked up afresh on every call.
 */
#include "engine/render/light.h"

#include "engine/render/internal/enabled_list.h"
#include "engine/templates/component_registry.h"

namespace engine {

Light* Light::sun() {
    const auto& lights = EnabledList<Light>::Items();
    return lights.empty() ? nullptr : lights.front();
}

void Light::OnEnable() { EnabledList<Light>::Add(this); }
void Light::OnDisable() { EnabledList<Light>::Remove(this); }

void Light::RegisterFields() {
    ComponentRegistry::Register<Light>("Light").Field("color", &Light::color).Field("intensity", &Light::intensity);
}

}  // namespace engine
