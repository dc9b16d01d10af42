/*
 * Drives the engine loops and form-change cues from what PlayerControl reports. FixedUpdate
 * measures the speed from the distance covered, and Update compares the form with the last one
 * seen, plays a cue if it changed and has MixEngines move each loop's level towards its target.
 * The levels outlive a form change, which is what lets two engines cross-fade.
 */
#include "vehicle/vehicle_sounds.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/templates/component_registry.h"
#include "services/sound.h"

namespace game {
namespace {

using VehicleType = PlayerControl::VehicleType;

// Real seconds the heard speed takes to catch up with most of a change, so that the
// physics steps' unevenness is not heard as a warble.
constexpr float kSpeedSmoothingSeconds = 0.15f;

}  // namespace

void VehicleSounds::RegisterFields() {
    engine::ComponentRegistry::Register<VehicleSounds>("VehicleSounds")
        .Field("idlePitch", &VehicleSounds::idlePitch)
        .Field("topPitch", &VehicleSounds::topPitch)
        .Field("idleVolume", &VehicleSounds::idleVolume)
        .Field("fadeSeconds", &VehicleSounds::fadeSeconds);
}

void VehicleSounds::Awake() { control_ = GetComponent<PlayerControl>(); }

// Taking over the current form keeps the first Update from playing a cue, and clearing measured_
// keeps the first step from measuring a jump from an old position.
void VehicleSounds::OnEnable() {
    levels_ = {};
    measuredSpeed_ = 0;
    speedShare_ = 0;
    measured_ = false;
    if (control_) form_ = control_->Type();
}

void VehicleSounds::FixedUpdate() {
    // The vehicle is moved by its own steps, not always by its body's velocity, so the
    // speed heard is the distance it actually covered.
    const engine::Vector3 position = transform().position();
    const float step = engine::Time::deltaTime();
    if (measured_ && step > 0) measuredSpeed_ = glm::length(position - lastPosition_) / step;
    lastPosition_ = position;
    measured_ = true;
}

void VehicleSounds::Update() {
    if (!control_ || !Sound::Bank()) return;
    const bool running = control_->gameActive && engine::Time::timeScale() > 0;
    const VehicleType form = control_->Type();
    // The form is remembered even while not running, so a change made during a pause gives no late
    // cue on resuming.
    if (running && form != form_) PlayChange(form_, form);
    form_ = form;
    // Unscaled time, because the fade-out has to go on while the time scale is 0.
    MixEngines(running, form, engine::Time::unscaledDeltaTime());
}

void VehicleSounds::OnDisable() { StopEngines(); }

void VehicleSounds::PlayChange(VehicleType from, VehicleType to) {
    // Drilling is tested first in both directions, so plane to drill plays the drill-in cue and
    // not the landing.
    if (to == VehicleType::DRILL) {
        Sound::Play(DRILL_IN_SOUND);
    } else if (from == VehicleType::DRILL) {
        Sound::Play(DRILL_OUT_SOUND);
    } else {
        Sound::Play(to == VehicleType::PLANE ? TAKE_OFF_SOUND : LANDING_SOUND);
    }
}

void VehicleSounds::MixEngines(bool running, VehicleType form, float deltaTime) {
    const float modeSpeed = control_->speed();
    // A form speed of zero counts as standing still, which also avoids dividing by it.
    const float share = running && modeSpeed > 0 ? std::clamp(measuredSpeed_ / modeSpeed, 0.0f, 1.0f) : 0.0f;
    // Closes part of the gap each frame: 0.015 s closes a tenth of it. The cap at 1 keeps a frame
    // longer than 0.15 s from overshooting.
    speedShare_ += (share - speedShare_) * std::min(1.0f, deltaTime / kSpeedSmoothingSeconds);
    const float fadeStep = fadeSeconds > 0 ? deltaTime / fadeSeconds : 1.0f;
    for (size_t i = 0; i < ENGINE_SOUNDS.size(); ++i) {
        // With idleVolume 0.6 and half speed the target is 0.6 + 0.4 * 0.5 = 0.8. Index needs the
        // form values to follow the order of ENGINE_SOUNDS.
        const float target = running && i == Index(form) ? idleVolume + (1 - idleVolume) * speedShare_ : 0.0f;
        float& level = levels_[i];
        if (level == 0 && target == 0) continue;
        // Moves by at most fadeStep and stops exactly on the target, so a fade-out reaches a true
        // 0 and the test below can stop the loop.
        level = target > level ? std::min(target, level + fadeStep) : std::max(target, level - fadeStep);
        const char* name = ENGINE_SOUNDS[i];
        if (level == 0) {
            Sound::Stop(name);  // faded out, so no click
            continue;
        }
        if (!Sound::IsPlaying(name)) Sound::Play(name);
        Sound::SetVolume(name, Sound::GetVolume(name) * level);
        Sound::SetPitch(name, idlePitch + (topPitch - idlePitch) * speedShare_);
    }
}

void VehicleSounds::StopEngines() {
    if (Sound::Bank()) {
        for (size_t i = 0; i < ENGINE_SOUNDS.size(); ++i) {
            // Only loops with a level above 0 were started here and not yet stopped.
            if (levels_[i] > 0) Sound::Stop(ENGINE_SOUNDS[i]);
        }
    }
    levels_ = {};
}

}  // namespace game
