/*
 * Schedules its object's removal on start, taking a negative delay as zero.
 */
#include "vehicle/timed_destroy.h"

#include <algorithm>

#include "engine/core/game_object.h"

namespace game {

void TimedDestroy::Start() { engine::GameObject::Destroy(gameObject(), std::max(seconds, 0.0f)); }

}  // namespace game
