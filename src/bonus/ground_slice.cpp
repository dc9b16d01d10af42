/*
 * Logs the name of each object whose collider enters the trigger; it keeps no state, so its
 * registration lists no fields.
 */
#include "bonus/ground_slice.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/templates/component_registry.h"

namespace game {

void groundSlice::OnTriggerEnter(engine::Collider& other) { engine::LogDebug("groundSlice: " + other.gameObject()->name()); }

void groundSlice::RegisterFields() { engine::ComponentRegistry::Register<groundSlice>("groundSlice"); }

}  // namespace game
