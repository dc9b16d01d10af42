#pragma once
// A value animation driven frame by frame: update gets the progress from 0 to 1.

#include <functional>

#include "engine/core/routine.h"

namespace game {

// Calls update(0), then once a frame with the elapsed share of time, and last update(1).
// With time 0 or less, update(1) is the only call, made at once.
engine::Routine RunTween(float time, std::function<void(float)> update);

}  // namespace game
