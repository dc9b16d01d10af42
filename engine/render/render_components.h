#pragma once
// Makes the renderers, cameras, lights and particle systems nameable in templates.

namespace engine {

void RegisterRenderComponents();

}  // namespace engine
