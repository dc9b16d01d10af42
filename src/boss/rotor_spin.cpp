/*
 * Scales the turn by the frame's time, so 900 degrees per second gives 15 degrees in a frame of
 * 1/60 second.
 */
#include "boss/rotor_spin.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/templates/component_registry.h"

namespace game {

void RotorSpin::Update() { transform().Rotate({0, degreesPerSecond * engine::Time::deltaTime(), 0}); }

void RotorSpin::RegisterFields() {
    engine::ComponentRegistry::Register<RotorSpin>("RotorSpin").Field("degreesPerSecond", &RotorSpin::degreesPerSecond);
}

}  // namespace game
