/*
 * Flies a mine to its destination with a tween started in Start, while trigger touches decide how
 * the flight ends. A touch is tested in a fixed order: ignored layers, ground, something with
 * health, anything else. Arrival and that last case share ReachDestination, which ends the flight
 * but leaves the mine in place.
 */
#include "vehicle/helicopter_mine.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/templates/component_registry.h"
#include "engine/tween/tweens.h"
#include "vehicle/health_component.h"
#include "vehicle/track_effects.h"

namespace game {

float HelicopterMine::TimeSinceCreation() const { return engine::Time::time() - _creationTime; }

void HelicopterMine::Awake() { _animator = GetComponent<engine::Animator>(); }

void HelicopterMine::Start() {
    _creationTime = engine::Time::time();
    // The tween may outlive the mine, which can explode on the way, so the callback holds a Ref
    // and tests it before use.
    engine::Ref<HelicopterMine> self = this;
    _moveTween = engine::Tweens::Move(transform(), FinalDestination, TimeToReach).OnComplete([self] {
        if (self) self->ReachDestination();
    });
    transform().LookAt(FinalDestination, {0, 0, 1});  // world forward as the up hint
}

void HelicopterMine::ReachDestination() {
    if (_moveTween) _moveTween.Kill(false);
    if (_animator) _animator->SetTrigger("Detach");
    if (_smokeFX) _smokeFX->Stop();
}

void HelicopterMine::OnTriggerEnter(engine::Collider& other) {
    // Destruction is only pending after an explosion, so a second collider touched in the meantime
    // would otherwise deal the damage again.
    if (gameObject()->destroyPending()) return;
    engine::GameObject& object = *other.gameObject();
    const int layer = object.layer();
    if (layer == engine::LayerMask::NameToLayer("Projectiles") || layer == engine::LayerMask::NameToLayer("Helicopter")) {
        return;
    }
    // Returns without touching the tween, so a mine that meets the ground keeps flying towards its
    // destination below it.
    if (_groundLayer.Contains(layer)) {
        _isUnderGround = true;
        transform().SetParent(nullptr, true);
        if (_smokeFX) {
            _smokeFX->gameObject()->SetActive(true);
            _smokeFX->Play(true);
        }
        return;
    }
    // The search includes parents, so a hit on a child collider finds the health of the whole
    // object.
    if (auto* health = object.GetComponentInParent<HealthComponent>()) {
        health->ApplyDamage(_damage);
        if (_explosionFX) PlaceEffect(*_explosionFX, transform().position(), engine::kIdentityRotation);
        PlayTrackSound("explosion");
        engine::GameObject::Destroy(gameObject());
        return;
    }
    ReachDestination();
}

void HelicopterMine::RegisterFields() {
    engine::ComponentRegistry::Register<HelicopterMine>("HelicopterMine")
        .Field("FinalDestination", &HelicopterMine::FinalDestination)
        .Field("TimeToReach", &HelicopterMine::TimeToReach)
        .Field("_damage", &HelicopterMine::_damage)
        .Field("_groundLayer", &HelicopterMine::_groundLayer)
        .Field("_explosionFX", &HelicopterMine::_explosionFX)
        .Field("_smokeFX", &HelicopterMine::_smokeFX);
}

}  // namespace game
