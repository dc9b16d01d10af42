#pragma once
// The player's vehicle as the player hears it. While the race runs, the engine of the
// current form loops, its pitch and loudness rising with the speed the vehicle makes;
// each form change plays its cue (take-off, landing, drilling in, drilling out). When the
// race stops or the game's time stands still (the pause), the engine fades out; a new
// form's engine fades in as the old one fades out.
//
// It sits beside PlayerControl on the vehicle's template and only watches it. The sounds
// are the bank's (Sound), so the player's sound switch covers them; without a bank (a
// bare vehicle in a test) it stays silent.

#include <array>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "vehicle/player_control.h"

namespace game {

// What the vehicle template sets on its VehicleSounds. Its copy constructor copies all of
// it at once and none of the running state.
struct VehicleSoundsFields {
    // The engine's pitch standing still and at the form's full speed.
    float idlePitch = 0.8f;
    float topPitch = 1.4f;
    // The engine's loudness standing still, as a share of the bank's volume for it.
    float idleVolume = 0.6f;
    // Real seconds an engine takes to fade fully in or out.
    float fadeSeconds = 0.25f;
};

class VehicleSounds : public engine::Component, public VehicleSoundsFields {
public:
    static void RegisterFields();

    // The bank's engine loops, by form (CAR, PLANE, DRILL), and the form changes' cues.
    static constexpr std::array<const char*, 3> ENGINE_SOUNDS = {"engine_car", "engine_plane", "engine_drill"};
    static constexpr const char* TAKE_OFF_SOUND = "takeoff";
    static constexpr const char* LANDING_SOUND = "landing";
    static constexpr const char* DRILL_IN_SOUND = "drill_in";
    static constexpr const char* DRILL_OUT_SOUND = "drill_out";

    VehicleSounds() = default;
    // A copy hears nothing yet: it finds its own vehicle when it wakes.
    VehicleSounds(const VehicleSounds& other) : Component(other), VehicleSoundsFields(other) {}

protected:
    void Awake() override;
    void OnEnable() override;
    void FixedUpdate() override;
    void Update() override;
    void OnDisable() override;

private:
    static size_t Index(PlayerControl::VehicleType form) { return static_cast<size_t>(form); }
    static void PlayChange(PlayerControl::VehicleType from, PlayerControl::VehicleType to);
    // Fades the engines towards their targets and hands the result to the bank.
    void MixEngines(bool running, PlayerControl::VehicleType form, float deltaTime);
    void StopEngines();

    engine::Ref<PlayerControl> control_;
    PlayerControl::VehicleType form_ = PlayerControl::VehicleType::CAR;
    std::array<float, 3> levels_{};
    // The speed made over the last physics step, and its smoothed share of the form's speed.
    float measuredSpeed_ = 0;
    float speedShare_ = 0;
    engine::Vector3 lastPosition_{0, 0, 0};
    bool measured_ = false;
};

}  // namespace game
