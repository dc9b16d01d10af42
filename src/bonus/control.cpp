/*
 * Drives the bonus vehicle and switches it between its three forms. Update() reads the input and
 * picks a mode, SetMode() swaps the visible part and the layer, and FixedUpdate() moves the object
 * forward and towards the height that mode asks for. driving_ gates both input and forward motion,
 * while the height goes on settling without it. set2() ends the driving for good and leaves x to
 * BonusGameControl.
 */
#include "bonus/control.h"

#include "bonus/bonus_game_control.h"
#include "bonus/bonus_layers.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/input/input_state.h"
#include "engine/physics/collider.h"
#include "engine/templates/component_registry.h"
#include "util/game_object_extensions.h"
#include "util/vehicle_layers.h"
#include "vehicle/health_component.h"

namespace game {
namespace {

bool AnyKey(const engine::InputState& input, engine::KeyCode a, engine::KeyCode b) {
    return input.GetKey(a) || input.GetKey(b);
}

}  // namespace

void Control::Start() {
    SetMode(Mode::CAR);
}

// Exactly one form is active at a time, whichever of the three parts are set.
void Control::SetMode(Mode mode) {
    mode_ = mode;
    if (car) car->SetActive(mode == Mode::CAR);
    if (plane) plane->SetActive(mode == Mode::PLANE);
    if (drill) drill->SetActive(mode == Mode::DRILL);
    // The layer goes to the whole object and its children, so triggers that test layers can tell
    // the digging drill from the other forms.
    SetLayerRecursive(*gameObject(), mode == Mode::DRILL ? VEHICLE_LAYER_IDLE : VEHICLE_LAYER);
}

void Control::set2() {
    // A second call must not switch a steering component on again or reset the form.
    if (bonusRun_) return;
    bonusRun_ = true;
    // Stops ReadSteering(), which would otherwise go on changing the form, and frees x for the
    // steering component.
    driving_ = false;
    SetMode(Mode::CAR);
    if (auto* steering = GetComponent<BonusGameControl>()) steering->SetEnabled(true);
}

void Control::AddTurbo(float factor, float seconds) {
    // Turbos replace each other and do not add up: a factor of 2 for 3 s, followed after 1 s by
    // 1.5 for 2 s, leaves 1.5 for 2 s.
    turboFactor_ = factor;
    turboLeft_ = seconds;
}

void Control::Update() {
    if (turboLeft_ > 0) turboLeft_ -= engine::Time::deltaTime();
    if (driving_) ReadSteering();
}

// A drag of dragThreshold pixels up or down from where the press began picks the plane
// or the drill; letting go lands as a car. The arrow keys (or W and S) do the same.
void Control::ReadSteering() {
    const engine::InputState& input = engine::Input::Current();
    // Begins as the car every frame, so a form lasts only while its key or drag is held.
    Mode wanted = Mode::CAR;
    if (AnyKey(input, engine::KeyCode::UpArrow, engine::KeyCode::W)) wanted = Mode::PLANE;
    // Tested after the up keys, so down wins when both are held. A drag beyond the threshold
    // overrides the keys in turn.
    if (AnyKey(input, engine::KeyCode::DownArrow, engine::KeyCode::S)) wanted = Mode::DRILL;
    const DragGesture::Frame drag = gesture_.Read({}, 1);
    if (drag.pressed) pressY_ = drag.position.y;
    if (drag.held) {
        const float dy = drag.position.y - pressY_;
        if (dy > dragThreshold) wanted = Mode::PLANE;
        if (dy < -dragThreshold) wanted = Mode::DRILL;
    }
    // SetMode() walks the whole object to set layers, so it is called only on a change.
    if (wanted != mode_) SetMode(wanted);
}

// With the defaults the plane flies at 0.5 + 3 = 3.5, the drill runs at 0.5 - 1.5 = -1 and the car
// at 0.5.
float Control::TargetHeight() const {
    switch (mode_) {
        case Mode::PLANE:
            return roadY + flyHeight;
        case Mode::DRILL:
            return roadY - digDepth;
        case Mode::CAR:
            break;
    }
    return roadY;
}

void Control::FixedUpdate() {
    const float step = engine::Time::fixedDeltaTime();
    engine::Vector3 position = transform().position();
    if (driving_) position.x += speed * TurboFactor() * step;
    // x is already advanced and is its own target here, so climbing costs no forward speed. Rising
    // 3 units at 8 per second takes 0.375 s. After set2() this still brings a plane or drill back
    // to the road.
    position = engine::MoveTowards(position, {position.x, TargetHeight(), position.z}, climbSpeed * step);
    transform().SetPosition(position);
}

void Control::OnTriggerEnter(engine::Collider& other) {
    if (other.gameObject()->layer() != BONUS_PROJECTILE_LAYER) return;
    if (auto* health = GetComponent<HealthComponent>()) health->ApplyDamage(hitDamage);
}

void Control::RegisterFields() {
    engine::ComponentRegistry::Register<Control>("Control")
        .Field("speed", &Control::speed)
        .Field("roadY", &Control::roadY)
        .Field("flyHeight", &Control::flyHeight)
        .Field("digDepth", &Control::digDepth)
        .Field("climbSpeed", &Control::climbSpeed)
        .Field("dragThreshold", &Control::dragThreshold)
        .Field("hitDamage", &Control::hitDamage)
        .Field("car", &Control::car)
        .Field("plane", &Control::plane)
        .Field("drill", &Control::drill);
}

}  // namespace game
