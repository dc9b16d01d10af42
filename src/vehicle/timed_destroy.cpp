/*
 * Hands its object to Destroy with the delay at Start, so nothing counts frames; a negative delay
 * is treated as 0.
 */
#include "vehicle/timed_destroy.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/templates/component_registry.h"

namespace game {

void TimedDestroy::Start() { engine::GameObject::Destroy(gameObject(), std::max(seconds, 0.0f)); }

void TimedDestroy::RegisterFields() {
    engine::ComponentRegistry::Register<TimedDestroy>("TimedDestroy").Field("seconds", &TimedDestroy::seconds);
}

}  // namespace game
