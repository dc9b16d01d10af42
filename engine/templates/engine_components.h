#pragma once
// Makes the engine's own components nameable in templates: renderers, cameras, lights,
// colliders, rigid bodies, audio sources, path followers, virtual cameras and feedbacks. The game calls this once at
// start, before it registers its own components.

namespace engine {

void RegisterEngineComponents();

}  // namespace engine
