#pragma once
// The bonus stage's vehicle. It drives forward (+x) by itself and takes one of three
// forms from the player's vertical drag: dragged up it flies as a plane at flyHeight over
// the road, dragged down it digs as a drill digDepth under it, let go it drives as a car.
// A turbo multiplies its speed for a while. set2() hands it to the bonus run: it stops
// driving on and BonusGameControl steers it from then on. Its gun (GunScript) rides on
// it; its parts are on layer 8, the drill's on 9, as the track's triggers expect. A
// projectile (layer 12) that hits it costs hitDamage of its HealthComponent.

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "vehicle/drag_gesture.h"

namespace game {

struct ControlFields {
    float speed = 10;          // units per second forward
    float roadY = 0.5f;        // the car's height
    float flyHeight = 3;       // the plane's height over roadY
    float digDepth = 1.5f;     // the drill's depth under roadY
    float climbSpeed = 8;      // units per second between the heights
    float dragThreshold = 30;  // pixels of vertical drag that change the form
    float hitDamage = 10;      // what a projectile (layer 12) that hits it costs
    engine::Ref<engine::GameObject> car;
    engine::Ref<engine::GameObject> plane;
    engine::Ref<engine::GameObject> drill;
};

class Control : public engine::Component, public ControlFields {
public:
    static void RegisterFields();

    enum class Mode { CAR, PLANE, DRILL };

    Control() = default;
    Control(const Control& other) : Component(other), ControlFields(other) {}

    Mode mode() const { return mode_; }
    void SetMode(Mode mode);
    bool InBonusRun() const { return bonusRun_; }
    bool Driving() const { return driving_; }
    float TurboFactor() const { return turboLeft_ > 0 ? turboFactor_ : 1; }

    // Into the bonus run: the vehicle stops on the spot as a car and its BonusGameControl
    // (on the same object) is switched on.
    void set2();
    // Speed times factor for seconds (a later turbo replaces a running one).
    void AddTurbo(float factor, float seconds);
    // The run is over for this vehicle: it stops where it is.
    void Stop() { driving_ = false; }

protected:
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    void ReadSteering();
    float TargetHeight() const;

    DragGesture gesture_;
    float pressY_ = 0;
    Mode mode_ = Mode::CAR;
    bool driving_ = true;
    bool bonusRun_ = false;
    float turboFactor_ = 1;
    float turboLeft_ = 0;
};

}  // namespace game
