/*
 * Takes a coin from Init to its end along one of two paths. A pick-up is counted at once and
 * rises. Other coins get an intro of delay, optional hops and a wait, then a flight that ends in
 * Arrive, which destroys the coin. The flight is either chained to the intro or left paused for
 * Move to start. _startPos links the steps: Init sets it, the intro's end renews it, and the rise
 * and the fixed-point flight start from it. Tween callbacks hold a Ref and test it, since the coin
 * may be gone by then.
 */
#include "loot/loot_coin.h"

#include <glm/geometric.hpp>
#include <stdexcept>

#include "app/g.h"
#include "app/session.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/physics.h"
#include "engine/render/particle_system.h"
#include "engine/templates/component_registry.h"
#include "engine/tween/ease.h"
#include "engine/tween/tweens.h"
#include "loot/coins_counter_window.h"
#include "util/inside_unit_sphere.h"
#include "ui/windows_controller.h"
#include "vehicle/player_control.h"

namespace game {
namespace {

// An effect template made at a place, its particles started.
void PlayEffect(const engine::GameObject& effect, const engine::Vector3& position) {
    engine::GameObject* instance = engine::GameObject::Instantiate(effect, position, engine::kIdentityRotation);
    if (auto* particles = instance->GetComponentInChildren<engine::ParticleSystem>()) particles->Play();
}

// Creates the window if there is none yet; null when the game root or its window controller is
// missing, so callers must check.
CoinsCounterWindow* Counter() {
    G* root = G::Instance();
    return root && root->Windows() ? root->Windows()->GetOrCreateWindow<CoinsCounterWindow>() : nullptr;
}

}  // namespace

void LootCoin::Start() {
    // The duration is read once, here, so SetRotateSpeed has to be called before Start. Its value
    // is the time for 180 degrees: a larger one turns the coin more slowly. The loop count of -1
    // repeats without end.
    _rotation = engine::Tweens::LocalRotate(transform(), engine::Vector3{0, 180, 0}, _rotateDuration,
                                            engine::RotateMode::AddLocalAxes)
                    .SetEase(engine::Ease::Linear)
                    .SetLoops(-1);
}

// The vehicle keeps its colliders on a part under it, and touches with more than one at
// once; a coin is picked up once, and a coin of a burst, counted when it burst, is none.
void LootCoin::OnTriggerEnter(engine::Collider& other) {
    if (initialised_ || !other.gameObject()->GetComponentInParent<PlayerControl>()) return;
    // Init returns early for MARIO, so the other arguments have no effect here.
    Init(MoveTarget::MARIO, false, false, 0, true);
}

void LootCoin::Init(MoveTarget target, bool doJump, bool onGround, float delay, bool autoMove) {
    if (target != MoveTarget::PLAYER && target != MoveTarget::COUNTER && target != MoveTarget::MARIO) {
        throw std::out_of_range("target");
    }
    // Has to come before PickUp, which copies it as the foot of the rise.
    _startPos = transform().position();
    // Closes the coin to OnTriggerEnter, so a coin on its way to the counter cannot be picked up
    // as well.
    initialised_ = true;
    if (target == MoveTarget::MARIO) {
        PickUp();
        return;
    }
    if (onGround) PlaceOnGround();
    transform().SetLocalEulerAngles({0, static_cast<float>(engine::Random::Range(0, 180)), 0});
    engine::Sequence intro = BuildIntro(doJump, delay);
    _move = BuildFlight(target, onGround);
    // Once appended, the flight starts when the intro is over. Otherwise it has to be paused, or
    // it would run alongside the intro instead of waiting for Move.
    if (autoMove) intro.Append(_move);
    else _move.Pause();
}

void LootCoin::Move() {
    if (_move && !_move.IsPlaying()) _move.Play();
}

void LootCoin::PickUp() {
    if (_collectEffect) PlayEffect(*_collectEffect, transform().position());
    // The session gets the coin before the counter is refreshed, because the refresh reads its
    // number from the session.
    if (Session* session = Session::Current()) session->AddEarnedCoins(1);
    if (CoinsCounterWindow* counter = Counter()) counter->SyncCoinsCounterWithSession();
    const engine::Vector3 from = _startPos;
    engine::Ref<LootCoin> self = this;
    engine::Tweens::Float(0, 1, _counterMoveDuration, [self, from](float t) {
        if (self) self->transform().SetPosition(from + engine::Vector3{0, 3, 0} * t);
    })
        .SetEase(engine::Ease::InOutQuad)
        .SetLink(*gameObject());
}

// Moves only the _design object, not the coin itself, so the coin's path is unaffected;
// BuildFlight later brings the design back to its local origin.
void LootCoin::PlaceOnGround() {
    if (!_design) return;
    const engine::Vector3 position = transform().position();
    engine::RaycastHit hit;
    // The ray starts one unit above the coin, so ground level with the coin's position, or
    // slightly above it, is still found.
    const bool found = engine::Physics::Raycast(position + engine::Vector3{0, 1, 0}, {0, -1, 0}, hit,
                                                engine::kInfinity, engine::LayerMask::GetMask("Ground"));
    // Uses the height of the ground object's own position, not of the point hit, and the coin's
    // height when nothing is hit. For ground at y = 2 and a collider 0.8 high, the design is set
    // to 2 + 0.4 = 2.4.
    const float base = found && hit.transform() ? hit.transform()->position().y : position.y;
    const auto* collider = GetComponent<engine::Collider>();
    const float half = collider ? collider->bounds().extents.y : 0.0f;
    engine::Vector3 design = _design->transform().position();
    design.y = half + base;
    _design->transform().SetPosition(design);
}

engine::Sequence LootCoin::BuildIntro(bool doJump, float delay) {
    engine::Sequence intro = engine::Tweens::NewSequence();
    intro.AppendInterval(delay);
    if (doJump) {
        const engine::Vector3 origin = transform().position();
        engine::Vector3 direction = InsideUnitSphere() * 0.5f;
        // Flattened so the hops end at the height they began. The normalizing below then discards
        // the drawn length, so only the heading is random and the distance comes from range.
        direction.y = 0;
        // A draw straight up or down leaves no direction on the ground: any one will do.
        direction = glm::length(direction) > 1e-6f ? glm::normalize(direction) : engine::Vector3{1, 0, 0};
        const float range = engine::Random::Range(0.9f, 1.5f);
        const float power = engine::Random::Range(1.2f, 1.4f);
        intro.Append(engine::Tweens::Jump(transform(), origin + direction * range, power, 1, _jumpDuration * 0.5f)
                         .SetEase(engine::Ease::Linear));
        // Measured from the same origin as the first hop, so the coin goes on along one line. With
        // range 1 and _jumpDuration 1 it lands 1 unit out after 0.5 seconds, then 1.75 units out
        // one second later, at half the jump power.
        intro.Append(engine::Tweens::Jump(transform(), origin + direction * (range + 0.75f), power * 0.5f, 1,
                                          _jumpDuration)
                         .SetEase(engine::Ease::OutBounce));
    }
    // The random wait spreads out the departures of coins thrown together: with _waitDuration = 1,
    // each waits between 0.5 and 1.5 seconds.
    intro.AppendInterval(engine::Random::Range(_waitDuration * 0.5f, _waitDuration * 1.5f));
    engine::Ref<LootCoin> self = this;
    // The hops have moved the coin since Init. Without this update the flight to the fixed point
    // would begin by jumping back to the old position.
    intro.AppendCallback([self] {
        if (self) self->_startPos = self->transform().position();
    });
    intro.SetLink(*gameObject());
    return intro;
}

engine::Sequence LootCoin::BuildFlight(MoveTarget target, bool onGround) {
    engine::Ref<LootCoin> self = this;
    engine::Tween flight;
    if (target == MoveTarget::COUNTER) {
        flight = engine::Tweens::Float(0, 1, _counterMoveDuration, [self](float t) {
            if (self) self->FlyToCounter(t);
        });
    } else {
        flight = engine::Tweens::Float(0, 1, _counterMoveDuration, [self](float t) {
            // Reads _startPos through self at every step instead of capturing it, because the
            // flight is built before the intro has stored the final value.
            if (self) self->transform().SetPosition(self->_startPos + (engine::Vector3{0, 0.5f, 0} - self->_startPos) * t);
        });
    }
    // Linear, because FlyToCounter applies its own easing to t; a curve here would ease the flight
    // twice.
    flight.SetEase(engine::Ease::Linear).SetLink(*gameObject());
    engine::Sequence move = engine::Tweens::NewSequence();
    move.Append(flight);
    if (onGround && _design) {
        // Runs beside the flight and takes half its time, so an offset given by PlaceOnGround is
        // gone by the middle of the way.
        move.Join(engine::Tweens::LocalMove(_design->transform(), {0, 0, 0}, _counterMoveDuration * 0.5f));
    }
    move.AppendCallback([self] {
        if (self) self->Arrive();
    });
    move.SetLink(*gameObject());
    return move;
}

// One step of the flight. The target is worked out anew each time, so the coin keeps aiming at the
// icon while the camera moves. Without a counter it neither moves nor counts, though the sequence
// still goes on to Arrive.
void LootCoin::FlyToCounter(float t) {
    CoinsCounterWindow* counter = Counter();
    if (!counter) return;
    const engine::Vector3 here = transform().position();
    const engine::Vector3 p = counter->ViewportToWorldPoint(counter->WorldToViewportPoint(here));
    const engine::Vector3 q = counter->GetCounterViewportPosition(here);
    // p is the coin's present position taken through the viewport and back, not its starting
    // point, so each step covers a share of the distance still left. At t = 0.25 the eased share
    // is 0.125, at t = 0.5 it is half, and at t = 1 it is the whole, which lands the coin on q.
    transform().SetPosition(p + (q - p) * engine::Eased(engine::Ease::InOutQuad, t));
    if (t < 1) return;
    // A coin not marked by MarkCountedInSession makes the counter show the saved balance instead
    // of the session's coins.
    if (!countedInSession_) {
        counter->SyncCoinsCounterWithSave();
        return;
    }
    countedInSession_ = false;  // counted once, however often the last step comes
    // Reported before the sync, which reads the session's arrived coins.
    if (Session* session = Session::Current()) session->CoinArrived();
    counter->SyncCoinsCounterWithSession();
}

void LootCoin::Arrive() {
    // The spin loops without end and would not finish by itself.
    if (_rotation) _rotation.Kill();
    // Copied before the coin is destroyed; the effect is an object of its own and outlives the
    // coin.
    const engine::Vector3 position = transform().position();
    engine::GameObject::Destroy(gameObject());
    if (_destroyFx) PlayEffect(*_destroyFx, position + engine::Vector3{0, 0.3f, 0});
}

void LootCoin::RegisterFields() {
    engine::ComponentRegistry::Register<LootCoin>("LootCoin")
        .Field("_design", &LootCoin::_design)
        .Field("_rotateDuration", &LootCoin::_rotateDuration)
        .Field("_jumpDuration", &LootCoin::_jumpDuration)
        .Field("_waitDuration", &LootCoin::_waitDuration)
        .Field("_counterMoveDuration", &LootCoin::_counterMoveDuration)
        .Field("_collectEffect", &LootCoin::_collectEffect)
        .Field("_destroyFx", &LootCoin::_destroyFx);
}

}  // namespace game
