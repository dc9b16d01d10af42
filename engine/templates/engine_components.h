#pragma once
// Makes the engine's own components nameable in templates: renderers, cameras, lights,
// colliders, rigid bodies, audio sources and path followers. The game calls this once at
// start, before it registers its own components.

namespace engine {

void RegisterEngineComponents();

}  // namespace engine
