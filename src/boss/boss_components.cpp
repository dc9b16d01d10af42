/*
 * Gathers the RegisterFields calls of the six boss components, so that one call makes them known
 * to the component registry before templates name them.
 */
#include "boss/boss_components.h"

#include "boss/helicopter_component.h"
#include "boss/helicopter_control.h"
#include "boss/helicopter_model_bob.h"
#include "boss/helicopter_pivot.h"
#include "boss/rotor_spin.h"
#include "boss/trig_helicopter.h"

namespace game {

void RegisterBossComponents() {
    HelicopterPivot::RegisterFields();
    HelicopterComponent::RegisterFields();
    HelicopterModelBob::RegisterFields();
    RotorSpin::RegisterFields();
    HelicopterControl::RegisterFields();
    TrigHelicopter::RegisterFields();
}

}  // namespace game
