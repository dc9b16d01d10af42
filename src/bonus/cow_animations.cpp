/*
 * Splits the capture between a switch and a loop: SetAnim only sets `isCapture` and stores the
 * beam, and each FixedUpdate after that pulls, turns and shrinks the cow. Without an `enemy` to
 * head for, a captured cow stays where it is. Touching an object named "enemy" destroys the cow as
 * well, captured or not.
 */
#include "bonus/cow_animations.h"

#include <glm/geometric.hpp>

#include "bonus/layout_lookup.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/physics/physics_types.h"
#include "engine/templates/component_registry.h"

namespace game {
namespace {

constexpr float kArrived = 0.1f;
constexpr float kShrinkEvery = 0.1f;
constexpr float kShrinkStep = 0.1f;

}  // namespace

void CowAnimations::Start() {
    // An `enemy` set by the layout wins; the search by name only fills an empty field.
    if (!enemy) enemy = FindInLayout(transform(), "enemy");
}

void CowAnimations::SetAnim(engine::GameObject* beam) {
    isCapture = true;
    beam_ = beam;
}

void CowAnimations::OnCollisionEnter(const engine::Collision& collision) {
    if (collision.gameObject() && collision.gameObject()->name() == "enemy") engine::GameObject::Destroy(gameObject());
}

void CowAnimations::FixedUpdate() {
    if (!isCapture || !enemy) return;
    const float step = engine::Time::fixedDeltaTime();
    engine::Vector3 at = transform().position();
    const engine::Vector3 target = enemy->transform().position();
    if (glm::length(target - at) < kArrived) {
        engine::GameObject::Destroy(gameObject());
        return;
    }
    // Taking x from the beam before the move keeps the cow in the beam's column while the UFO
    // travels; without it the cow would trail behind on a slant.
    if (beam_) at.x = beam_->transform().position().x;
    transform().SetPosition(engine::MoveTowards(at, target, speed * step));
    transform().Rotate({rotSpeed, rotSpeed, rotSpeed});
    // `count` starts at 0, so the first step of a capture shrinks the cow at once and later
    // shrinks wait for the countdown.
    count -= step;
    if (count > 0) return;
    count = kShrinkEvery;
    engine::Vector3 scale = transform().localScale() - engine::Vector3{kShrinkStep, kShrinkStep, kShrinkStep};
    transform().SetLocalScale(scale);
    // From a scale of 1, about nine shrinks bring x down to one step. Destroying the cow there
    // keeps the scale from reaching zero or turning negative.
    if (scale.x <= kShrinkStep) engine::GameObject::Destroy(gameObject());
}

void CowAnimations::RegisterFields() {
    engine::ComponentRegistry::Register<CowAnimations>("CowAnimations")
        .Field("enemy", &CowAnimations::enemy)
        .Field("rotSpeed", &CowAnimations::rotSpeed)
        .Field("speed", &CowAnimations::speed)
        .Field("effect", &CowAnimations::effect);
}

}  // namespace game
