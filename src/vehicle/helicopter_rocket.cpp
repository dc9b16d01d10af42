/*
 * Steers a rocket by a formula of its age instead of by stored motion: each Update asks HeadingAt
 * for the current heading, faces along it and moves that way. Start records the creation time the
 * age is measured from. The first touch that is not on an ignored layer ends the flight with an
 * explosion, whether or not it found any health to damage.
 */
#include "vehicle/helicopter_rocket.h"

#include <cmath>
#include <glm/geometric.hpp>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/layer_mask.h"
#include "engine/templates/component_registry.h"
#include "vehicle/health_component.h"
#include "vehicle/track_effects.h"

namespace game {

float HelicopterRocket::TimeSinceCreation() const { return engine::Time::time() - _creationTime; }

engine::Vector3 HelicopterRocket::HeadingAt(float secondsSinceCreation) const {
    // _wiggleAmount is in radians per second. With the defaults of 2 and 30 the rocket is 30
    // degrees off after about 0.79 s, back on its line at 1.57 s, and then swings to the other
    // side.
    const float angle = std::sin(secondsSinceCreation * _wiggleAmount) * _maxDeviation;
    // Normalizing keeps the length of the direction out of the speed, so SetDirection takes a
    // vector of any length except zero, which has no heading.
    return glm::normalize(engine::EulerDegrees(0, 0, angle) * direction_);
}

void HelicopterRocket::Start() { _creationTime = engine::Time::time(); }

void HelicopterRocket::Update() {
    const engine::Vector3 heading = HeadingAt(TimeSinceCreation());
    // The wiggle stays in the XY plane, so world Z is never along the heading.
    transform().LookAt(transform().position() + heading, {0, 0, 1});
    transform().Translate(heading * _speed * engine::Time::deltaTime());
}

void HelicopterRocket::OnTriggerEnter(engine::Collider& other) {
    // A rocket that touches two colliders at once must explode only once, and Destroy leaves it
    // pending for a while.
    if (gameObject()->destroyPending()) return;
    const int layer = other.gameObject()->layer();
    if (layer == engine::LayerMask::NameToLayer("Projectiles") || layer == engine::LayerMask::NameToLayer("Helicopter")) {
        return;
    }
    if (auto* health = other.gameObject()->GetComponentInParent<HealthComponent>()) health->ApplyDamage(_damage);
    if (_explosionFX) PlaceEffect(*_explosionFX, transform().position(), engine::kIdentityRotation, transform().parent());
    PlayTrackSound("explosion");
    engine::GameObject::Destroy(gameObject());
}

void HelicopterRocket::RegisterFields() {
    engine::ComponentRegistry::Register<HelicopterRocket>("HelicopterRocket")
        .Field("_maxDeviation", &HelicopterRocket::_maxDeviation)
        .Field("_wiggleAmount", &HelicopterRocket::_wiggleAmount)
        .Field("_speed", &HelicopterRocket::_speed)
        .Field("_damage", &HelicopterRocket::_damage)
        .Field("_explosionFX", &HelicopterRocket::_explosionFX)
        .Property("Direction", &HelicopterRocket::Direction, &HelicopterRocket::SetDirection);
}

}  // namespace game
