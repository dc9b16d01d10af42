/*
 * Each frame Update turns input into a drag vector and a form, and each physics step turns the
 * same drag into pitch and forward motion. type_ is the wanted form, while the active entry in
 * objects is the one on show: SetCar, SetPlane and SetDrill compare the two and do the change-over
 * only when they differ. The trigger handlers write type_ as well, so a form they choose appears
 * with the next Update. _forceTimer links the knock-back timer, which moves it, with FixedUpdate,
 * which scales the speed by it.
 */
#include "vehicle/player_control.h"

#include <string>

#include "engine/core/errors.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/feedback/feedback_player.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/particle_system.h"
#include "engine/render/trail_renderer.h"
#include "engine/templates/component_registry.h"
#include "engine/tween/tweens.h"
#include "util/ground_below.h"
#include "util/log.h"
#include "util/sweep_bounds.h"
#include "vehicle/drag_stick.h"
#include "vehicle/health_component.h"

namespace game {
namespace {

using engine::Vector2;
using engine::Vector3;

constexpr float kObstacleProbeLength = 5;
constexpr float kForcedDrillSeconds = 0.5f;
// Ground within this far below the car lets it dig in.
constexpr float kGroundedDepth = 2;
// The speed factor comes back at this rate after a knock-back.
constexpr float kForceRecoveryPerSecond = 0.8f;
constexpr float kReleaseSeconds = 1;

}  // namespace

float PlayerControl::speed() const {
    switch (type_) {
        case VehicleType::DRILL: return drillSpeed;
        case VehicleType::PLANE: return planeSpeed;
        case VehicleType::CAR: break;
    }
    return carSpeed;
}

engine::Transform* PlayerControl::GroundHittedInfo() const {
    return hittedGround ? &hittedGround->transform() : nullptr;
}

void PlayerControl::ChangeFreezeRot(float x, float y) {
    freezeRotX = x;
    freezeRotY = y;
}

void PlayerControl::OnHitDestructibleObject() { _feedback->Play(transform().position(), 1); }

// --- life ---

void PlayerControl::Awake() {
    _feedback = GetComponent<engine::FeedbackPlayer>();
    _health = GetComponent<HealthComponent>();
}

void PlayerControl::Start() {
    _health->OnDamageTaken.Subscribe(this, &PlayerControl::OnDamageTaken);
    // The speed factor starts here and not at 1, so with _forcetTime at 0 the vehicle needs 1.25
    // seconds at 0.8 per second to reach full speed.
    _forceTimer = _forcetTime;
    countForNitro = timerForNitro;
    SetTrails(_planeTrail, false);
    SetTrails(_carTrail, false);
    rigidbody = GetComponent<engine::Rigidbody>();
    walls_.Attach(*gameObject());
    if (_maxDirectionMagnitude <= 0) {
        Log::Warn("PlayerControl.Start: _maxDirectionMagnitude is not above 0, so no drag can steer " +
                  gameObject()->name());
    }
}

void PlayerControl::OnDestroy() {
    // Undoes the subscription made in Start, so no damage event calls into a destroyed vehicle;
    // the health component may already be gone.
    if (_health) _health->OnDamageTaken.Unsubscribe(this, &PlayerControl::OnDamageTaken);
}

void PlayerControl::OnDamageTaken(float /*amount*/) { _feedback->Play(transform().position(), 1); }

// --- every frame ---

void PlayerControl::Update() {
    const float deltaTime = engine::Time::deltaTime();
    ProbeObstacle();
    RunKnockBackTimer(deltaTime);
    // The probe and the timer above run even while the game is inactive, so the speed factor can
    // recover before the start.
    if (!gameActive) return;

    // A drill that has not met its dig volume yet becomes a car again here, and the block below
    // makes it a drill once more while the downward drag is held. Letting go before contact
    // therefore cancels the dig.
    if (type_ == VehicleType::DRILL && !inGround) type_ = VehicleType::CAR;
    ReadGesture();
    // Only a drag that is still held may change the form. After a release, direction keeps large
    // values while it runs back, and a plane that lands with its nose down would otherwise dig in
    // at once.
    if (!directionChosen) {
        if (direction.y < -DRAG_THRESHOLD && type_ == VehicleType::CAR && onGround) {
            type_ = VehicleType::DRILL;
            rigidbody->SetIsKinematic(false);
        }
        if (direction.y > DRAG_THRESHOLD && type_ == VehicleType::CAR) {
            type_ = VehicleType::PLANE;
            rigidbody->SetIsKinematic(false);
        }
    }

    switch (type_) {
        case VehicleType::CAR: SetCar(); break;
        case VehicleType::PLANE: SetPlane(); break;
        case VehicleType::DRILL: SetDrill(); break;
    }

    if (drelFormCount > 0) {
        Model(DRILL_MODEL).SetLayer(DRILL_LAYER_FORCED);
        drelFormCount -= deltaTime;
    } else {
        Model(DRILL_MODEL).SetLayer(DRILL_LAYER_IDLE);
    }

    // Runs down only in plane or drill form, and these trails are kept off as long as it does.
    if (type_ != VehicleType::CAR && countForNitro > 0) {
        countForNitro -= deltaTime;
        SetTrails(nitroReady, false);
    }
}

void PlayerControl::ProbeObstacle() {
    // Obstacles are few: mostly no bounds lie along the probe, and the ray is not needed.
    const Vector3 from = transform().position();
    // The local x axis is the vehicle's forward, here and in FixedUpdate.
    const Vector3 ahead = transform().right();
    const auto triggers = engine::QueryTriggerInteraction::UseGlobal;
    if (SphereSweepMayHit(from, 0, ahead, kObstacleProbeLength, mask, triggers) &&
        engine::Physics::Raycast(from, ahead, kObstacleProbeLength, mask, triggers)) {
        // Refilled on each frame that sees an obstacle, so the drill look outlasts the last
        // sighting by about half a second.
        drelFormCount = kForcedDrillSeconds;
    }
}

// During a knock-back the factor is also its clock: it falls by 1 a second, and at 0 the push
// ends. Then it climbs back. With _forcetTime at 0.5 the push lasts half a second and full speed
// returns 1.25 seconds later. The last climbing step may pass 1 slightly, which the final branch
// corrects a frame later.
void PlayerControl::RunKnockBackTimer(float deltaTime) {
    if (_punchActive) {
        if (_forceTimer > 0) _forceTimer -= deltaTime;
        if (_forceTimer <= 0) _punchActive = false;
    } else if (_forceTimer < 1) {
        _forceTimer += kForceRecoveryPerSecond * deltaTime;
    } else {
        _forceTimer = 1;
    }
}

void PlayerControl::ReadGesture() {
    // The keys ramp in real time, as the hand holds them.
    const AnalogSteer keys = keys_.Read({keyRampRate, keyRampCap}, engine::Time::unscaledDeltaTime());
    // The keys (and D-pad) while held, else the gamepad's stick: one analog path for both.
    const AnalogSteer analog = keys.held ? keys : ReadDragStick();
    const DragGesture::Frame frame = gesture_.Read(analog, _maxDirectionMagnitude);
    if (frame.pressed) {
        startPos = frame.position;
        directionChosen = false;
        hasInput_.SetValue(true);
        // The run-back of the previous drag would otherwise keep writing direction against the new
        // one.
        if (_directionToZero.IsActive() && _directionToZero.IsPlaying()) _directionToZero.Kill(false);
    }
    // Measured from the press, so startPos must be set first. With a limit of 100, a pull of 250
    // pixels counts as 100.
    if (frame.held) direction = engine::ClampMagnitude(frame.position - startPos, _maxDirectionMagnitude);
    if (frame.released) {
        directionChosen = true;
        hasInput_.SetValue(false);
        ReleaseDirection();
    }
}

// After a release the drag runs back: a plane noses down, a drill noses up, a car levels.
void PlayerControl::ReleaseDirection() {
    Vector2 end{0, 0};
    if (type_ == VehicleType::PLANE) end = {0, -_maxDirectionMagnitude};
    if (type_ == VehicleType::DRILL) end = {0, _maxDirectionMagnitude};
    // The tween writes direction itself, so the pitch follows without further code: a plane let go
    // with the default maxDegree tends to 70 degrees down within a second. The form at the moment
    // of release decides the end value.
    _directionToZero = engine::Tweens::To<Vector2>(
        *this, [this] { return direction; }, [this](const Vector2& value) { direction = value; }, end,
        kReleaseSeconds);
}

// --- every physics step ---

float PlayerControl::GetMaxZDegree() const {
    if (_maxDirectionMagnitude <= 0) return 0;
    // Linear in the drag: with maxDegree 70 and a limit of 100, 50 pixels up give 35 degrees. The
    // check above keeps a limit of 0 from dividing.
    return maxDegree * direction.y / _maxDirectionMagnitude;
}

void PlayerControl::FixedUpdate() {
    if (!gameActive) return;
    // Only gravity, in car form, moves the vehicle through its body: a push out of the
    // ground while taking off would otherwise carry a plane upwards for good.
    if (type_ != VehicleType::CAR) StopMotion();
    const float pitchTarget = GetMaxZDegree();
    float pitch = 0;
    if (type_ != VehicleType::CAR) {
        // A wanted climb is held level while the limit is set, and the first target at or below 0
        // lifts it. A car skips this block, so its limit stays until it flies or drills.
        if (pitchTarget > 0 && _skyLimit) {
            pitch = 0;
        } else {
            pitch = pitchTarget;
            _skyLimit = false;
        }
    }
    engine::Transform& self = transform();
    self.SetLocalRotation(engine::EulerDegrees(freezeRotX, freezeRotY, pitch));

    const Vector3 forward = self.right();
    const float modeSpeed = speed();
    Vector3 moveDirection = forward;
    float factor = modeSpeed * _forceTimer;
    if (_punchActive) {
        // Halfway between straight back and world -x: with both frozen angles at 0, a vehicle
        // pitched up 60 degrees is thrown back along a line only 30 degrees below level.
        moveDirection = glm::normalize(-forward + Vector3{-1, 0, 0});
        // MoveTowards below caps the step at modeSpeed, so the tripled factor does not triple the
        // speed. It keeps the push at full speed until _forceTimer drops under a third, and only
        // then does the push fade.
        factor = modeSpeed * 3 * _forceTimer;
    }
    const float step = engine::Time::deltaTime();
    const Vector3 position = self.position();
    const Vector3 target = position + moveDirection * factor * step;
    self.SetPosition(walls_.Limit(engine::MoveTowards(position, target, modeSpeed * step)));
}

// --- forms ---

engine::GameObject& PlayerControl::Model(int index) const {
    // A negative index turns into a huge unsigned value, so the one comparison below rejects both
    // ends.
    const auto slot = static_cast<size_t>(index);
    if (slot >= objects.size()) {
        throw engine::NullReferenceException("PlayerControl: form model " + std::to_string(index) + " is not set.");
    }
    return *objects[slot];
}

void PlayerControl::ShowOnly(int index) const {
    // Touches all three models whichever is chosen, so objects needs three entries in the order of
    // the constants.
    for (int model : {PLANE_MODEL, CAR_MODEL, DRILL_MODEL}) Model(model).SetActive(model == index);
}

// Changes only the model and leaves type_ alone. When the count runs out this returns false with
// the real form's model still hidden, so SetCar or SetPlane goes through its whole change-over and
// brings that model back.
bool PlayerControl::ShowForcedDrill() {
    if (drelFormCount > 0 && !ModelActive(DRILL_MODEL)) {
        Poof();
        ShowOnly(DRILL_MODEL);
        return true;
    }
    return drelFormCount > 0 && ModelActive(DRILL_MODEL);
}

void PlayerControl::Poof() const {
    engine::GameObject* puff = Spawn(*_poof->gameObject(), transform().position());
    if (auto* particles = puff->GetComponent<engine::ParticleSystem>()) particles->Play();
}

void PlayerControl::SetTrails(const std::vector<engine::Ref<engine::TrailRenderer>>& trails, bool emit) const {
    for (const auto& trail : trails) trail->emitting = emit;
}

void PlayerControl::SetDrillFx(bool play) const {
    for (const auto& effect : _drillFx) {
        if (play) {
            effect->Play();
        } else {
            effect->Stop();
        }
    }
}

void PlayerControl::StopMotion() const { rigidbody->SetVelocity({0, 0, 0}); }

void PlayerControl::LevelOut() { transform().SetLocalRotation(engine::EulerDegrees(freezeRotX, freezeRotY, 0)); }

void PlayerControl::SetCar() {
    engine::RaycastHit ground;
    // Comes before the early return, so onGround stays current while the car is on show. The other
    // forms do not probe, and the dig test in Update uses the answer of the last car frame.
    onGround = RaycastDownFrom(transform().position(), 0, kGroundedDepth, engine::LayerMask::GetMask("Ground"), ground);
    if (ShowForcedDrill() || ModelActive(CAR_MODEL)) return;
    Poof();
    type_ = VehicleType::CAR;
    inGround = false;
    SetTrails(_planeTrail, false);
    SetTrails(_carTrail, true);
    SetDrillFx(false);
    rigidbody->SetUseGravity(true);
    ShowOnly(CAR_MODEL);
    LevelOut();
}

void PlayerControl::SetPlane() {
    if (ShowForcedDrill() || ModelActive(PLANE_MODEL)) return;
    Poof();
    SetTrails(_planeTrail, true);
    SetTrails(_carTrail, false);
    // Fall speed gathered as a car is dropped along with gravity, which leaves the motion to
    // FixedUpdate.
    StopMotion();
    rigidbody->SetUseGravity(false);
    SetDrillFx(false);
    ShowOnly(PLANE_MODEL);
}

void PlayerControl::SetDrill() {
    if (ModelActive(DRILL_MODEL)) return;
    Poof();
    // Digging in ends a knock-back early; the speed factor then recovers from wherever it stood.
    _punchActive = false;
    SetTrails(_planeTrail, false);
    SetTrails(_carTrail, false);
    StopMotion();
    rigidbody->SetUseGravity(false);
    ShowOnly(DRILL_MODEL);
    SetDrillFx(true);
}

void PlayerControl::RegisterFields() {
    using PC = PlayerControl;
    engine::ComponentRegistry::Register<PC>("PlayerControl")
        .Field("objects", &PC::objects)
        .Field("_poof", &PC::_poof)
        .Field("_crater", &PC::_crater)
        .Field("_planeTrail", &PC::_planeTrail)
        .Field("_carTrail", &PC::_carTrail)
        .Field("_drillFx", &PC::_drillFx)
        .Field("nitroReady", &PC::nitroReady)
        .Field("maxDegree", &PC::maxDegree)
        .Field("_forcetTime", &PC::_forcetTime)
        .Field("_hitEffect", &PC::_hitEffect)
        .Field("timerForNitro", &PC::timerForNitro)
        .Field("carSpeed", &PC::carSpeed)
        .Field("drillSpeed", &PC::drillSpeed)
        .Field("planeSpeed", &PC::planeSpeed)
        .Field("freezeRotY", &PC::freezeRotY)
        .Field("freezeRotX", &PC::freezeRotX)
        .Field("mask", &PC::mask)
        .Field("_punchLayerMask", &PC::_punchLayerMask)
        .Field("_maxDirectionMagnitude", &PC::_maxDirectionMagnitude)
        .Field("keyRampRate", &PC::keyRampRate)
        .Field("keyRampCap", &PC::keyRampCap);
}

}  // namespace game
