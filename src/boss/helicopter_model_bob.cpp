/*
 * Each late frame step measures how far the followed body has moved since the last one, smooths
 * that displacement and adds it to world up, which gives a leaning up direction. The model then
 * turns a tenth of the way towards the forward that fits this lean and the body's right axis. The
 * last position and the smoothed motion carry over between steps, so the lean builds and fades
 * gradually.
 */
#include "boss/helicopter_model_bob.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "engine/core/game_object.h"
#include "engine/templates/component_registry.h"

namespace game {
namespace {

constexpr float kVelocitySmoothing = 0.3f;
constexpr float kTurnShare = 0.1f;

// The spherical blend of two unit directions.
engine::Vector3 SlerpDirection(const engine::Vector3& from, const engine::Vector3& to, float share) {
    // Rounding can push the dot product of unit vectors just past 1, where acos would return NaN.
    const float cosine = std::clamp(glm::dot(from, to), -1.0f, 1.0f);
    const float angle = std::acos(cosine);
    if (angle < 1e-4f) return to;
    const float sine = std::sin(angle);
    return (from * std::sin((1 - share) * angle) + to * std::sin(share * angle)) / sine;
}

}  // namespace

void HelicopterModelBob::LateUpdate() {
    // Without a target it follows its parent, the body it is mounted on.
    const engine::Transform* followed = _target ? &_target->transform() : transform().parent();
    if (!followed) return;
    const engine::Transform& body = *followed;
    const engine::Vector3 velocity = body.localPosition() - _prevLocalPosition;
    // Under a steady displacement of 1 from rest, this gives 0.3, then 0.51, then 0.657.
    const engine::Vector3 smoothed = _prevVelocity + (velocity - _prevVelocity) * kVelocitySmoothing;
    _prevLocalPosition = body.localPosition();
    _prevVelocity = smoothed;
    const engine::Vector3 tiltedUp = glm::normalize(engine::Vector3{0, 1, 0} + smoothed * _bobAmount);
    const engine::Vector3 wanted = glm::cross(body.right(), tiltedUp);
    // With the body's right axis along the tilted up the cross product vanishes and has no
    // direction to normalize, so the model keeps its rotation.
    if (glm::length(wanted) < 1e-4f) return;
    const engine::Vector3 forward = SlerpDirection(transform().forward(), glm::normalize(wanted), kTurnShare);
    transform().LookAt(transform().position() + forward, tiltedUp);
}

void HelicopterModelBob::RegisterFields() {
    engine::ComponentRegistry::Register<HelicopterModelBob>("HelicopterModelBob")
        .Field("_target", &HelicopterModelBob::_target)
        .Field("_bobAmount", &HelicopterModelBob::_bobAmount);
}

}  // namespace game
