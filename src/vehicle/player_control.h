#pragma once
// The player's vehicle. It drives forward by itself once the race activates it, turns the
// vertical drag into pitch, and switches between a car on the ground under gravity, a
// plane, and a drill inside dig volumes (layer "Water"): dragging up on the ground takes
// off, dragging down digs in, a plane touching ground lands or digs in, a drill leaving
// the ground comes out as a car or bursts out as a plane. Damaging volumes knock it back
// and cost hit points. Its moves stop at the ground's walls (WallStop). A collider whose
// object carries this component is the player.

#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/observable.h"
#include "engine/physics/layer_mask.h"
#include "engine/tween/tween.h"
#include "vehicle/contact_counter.h"
#include "vehicle/drag_gesture.h"
#include "vehicle/wall_stop.h"

namespace engine {
class FeedbackPlayer;
class ParticleSystem;
class Rigidbody;
class TrailRenderer;
}  // namespace engine

namespace game {

class HealthComponent;

// What the vehicle template sets on a PlayerControl. Its copy constructor copies all of
// it at once and none of the running state.
struct PlayerControlFields {
    std::vector<engine::Ref<engine::GameObject>> objects;  // plane, car, drill
    engine::Ref<engine::ParticleSystem> _poof;             // a template: the puff of a form change
    engine::Ref<engine::GameObject> _crater;               // a template: left where a dig ends
    std::vector<engine::Ref<engine::TrailRenderer>> _planeTrail;
    std::vector<engine::Ref<engine::TrailRenderer>> _carTrail;
    std::vector<engine::Ref<engine::ParticleSystem>> _drillFx;
    std::vector<engine::Ref<engine::TrailRenderer>> nitroReady;
    float maxDegree = 70;
    float _forcetTime = 0;
    engine::Ref<engine::GameObject> _hitEffect;  // a template: placed where a damaging volume hit
    float timerForNitro = 1;
    float carSpeed = 20;
    float drillSpeed = 10;
    float planeSpeed = 15;
    float freezeRotY = 0;
    float freezeRotX = 0;
    engine::LayerMask mask;              // what counts as an obstacle ahead
    engine::LayerMask _punchLayerMask;   // the damaging volumes
    float _maxDirectionMagnitude = 0;    // screen pixels
    // How fast the drag keys (W/S, up/down) move the virtual pointer, pixels a second.
    float keyDragSpeed = 450;
};

class PlayerControl : public engine::Component, public PlayerControlFields {
public:
    static void RegisterFields();

    enum class VehicleType { CAR = 0, PLANE = 1, DRILL = 2 };

    static constexpr float COLLISION_DAMGE = 10;
    // Indices into `objects`.
    static constexpr int PLANE_MODEL = 0;
    static constexpr int CAR_MODEL = 1;
    static constexpr int DRILL_MODEL = 2;
    // The drill model's layer while an obstacle is ahead, and otherwise.
    static constexpr int DRILL_LAYER_FORCED = 8;
    static constexpr int DRILL_LAYER_IDLE = 9;
    // The dig volumes' layer ("Water").
    static constexpr int DIG_LAYER = 4;
    // Drags shorter than this, in screen pixels up or down, change no form.
    static constexpr float DRAG_THRESHOLD = 0.1f;

    // --- state others read or set ---
    engine::Ref<engine::Rigidbody> rigidbody;
    engine::Ref<engine::GameObject> hittedGround;  // the dig volume the vehicle is inside
    bool _skyLimit = false;                        // set by a sky limiter: no pitching up
    bool _punchActive = false;
    float _forceTimer = 0;  // speed factor
    bool onGround = false;
    bool inGround = false;
    engine::Vector2 startPos{0, 0};
    engine::Vector2 direction{0, 0};
    bool directionChosen = false;
    float countForNitro = 0;
    float drelFormCount = 0;  // seconds left of the forced drill look
    bool gameActive = false;
    engine::Tween _directionToZero;

    PlayerControl() = default;
    // A copy keeps the authored fields and starts its run afresh.
    PlayerControl(const PlayerControl& other) : Component(other), PlayerControlFields(other) {}

    // True from the pointer's press to its release.
    const engine::Observable<bool>& HasInput() const { return hasInput_; }

    VehicleType Type() const { return type_; }
    void SetType(VehicleType type) { type_ = type; }
    VehicleType GetVehicleType() const { return type_; }
    // The speed of the current mode.
    float speed() const;

    void ActivateGame() { gameActive = true; }
    void StopGame() { gameActive = false; }
    bool IsInGround() const { return inGround; }
    // The dig volume the vehicle is inside; null when none was entered or it is gone.
    engine::Transform* GroundHittedInfo() const;
    void SetSkyLimit(bool limit) { _skyLimit = limit; }
    void SetDrillCount(float seconds) { drelFormCount = seconds; }
    void ChangeFreezeRot(float x, float y);
    void OnHitDestructibleObject();

    // Form changes; the frame step calls the one of the current mode.
    void SetCar();
    void SetPlane();
    void SetDrill();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnDestroy() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

private:
    engine::GameObject& Model(int index) const;
    bool ModelActive(int index) const { return Model(index).activeSelf(); }
    void ShowOnly(int index) const;
    // The forced drill look of SetCar and SetPlane: true when it decided the frame.
    bool ShowForcedDrill();
    void Poof() const;
    void SetTrails(const std::vector<engine::Ref<engine::TrailRenderer>>& trails, bool emit) const;
    void SetDrillFx(bool play) const;
    void StopMotion() const;

    void ProbeObstacle();
    void RunKnockBackTimer(float deltaTime);
    void ReadGesture();
    void ReleaseDirection();
    float GetMaxZDegree() const;
    void OnDamageTaken(float amount);

    // A plane touching the ground lands after a release, digs in while held at or below
    // level and flies on while held up.
    void MeetGround();
    void TakeHit(const engine::Collider& volume);
    void LeaveDigVolume(const engine::Collider& volume);
    // Places a copy of a template beside the vehicle, in the vehicle's own parent, so it
    // goes when the level does.
    engine::GameObject* Spawn(const engine::GameObject& original, const engine::Vector3& position) const;
    void LevelOut();

    engine::Ref<HealthComponent> _health;
    engine::Ref<engine::FeedbackPlayer> _feedback;
    engine::Observable<bool> hasInput_{false};
    VehicleType type_ = VehicleType::CAR;
    DragGesture gesture_;
    ContactCounter contacts_;
    WallStop walls_;
};

}  // namespace game
