/*
 * Breaks a wall into flying pieces the first time the player enters its trigger. Start gathers the
 * child pieces, and OnTriggerEnter gives each one a small impulse whose direction RotateTowards
 * varies within a cone. Each piece then frees its own body in Crash and schedules its own removal,
 * so the wall object itself stays.
 */
#include "vehicle/destructible_wall.h"

#include <glm/geometric.hpp>
#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/templates/component_registry.h"
#include "util/inside_unit_sphere.h"
#include "vehicle/player_control.h"
#include "vehicle/track_effects.h"

namespace game {

engine::Vector3 RotateTowards(const engine::Vector3& from, const engine::Vector3& to, float maxRadians) {
    const float length = glm::length(from);
    if (length <= 0 || glm::length(to) <= 0) return from;
    const engine::Vector3 a = from / length;
    const engine::Vector3 b = glm::normalize(to);
    // Rounding can push the dot product of two unit vectors slightly past 1, where acos gives NaN;
    // hence the clamp.
    const float angle = std::acos(std::clamp(glm::dot(a, b), -1.0f, 1.0f));
    if (angle <= maxRadians) return b * length;
    engine::Vector3 axis = glm::cross(a, b);
    if (glm::length(axis) < 1e-6f) return from;  // opposite: no one way to turn
    axis = glm::normalize(axis);
    // Rodrigues' rotation of a about axis by maxRadians.
    const engine::Vector3 turned = a * std::cos(maxRadians) + glm::cross(axis, a) * std::sin(maxRadians) +
                                   axis * glm::dot(axis, a) * (1 - std::cos(maxRadians));
    return turned * length;
}

void DisableColliderOnCollide::Awake() {
    _collider = GetComponent<engine::Collider>();
    _rigidbody = GetComponent<engine::Rigidbody>();
}

// The body must stop being kinematic before the push, since a kinematic body ignores forces. With
// its collider off, the piece then falls without hitting anything.
void DisableColliderOnCollide::Crash(const engine::Vector3& force) {
    if (_rigidbody) {
        _rigidbody->SetUseGravity(true);
        _rigidbody->SetIsKinematic(false);
        _rigidbody->AddForce(force, engine::ForceMode::Impulse);
        _rigidbody->AddTorque(InsideUnitSphere() * SPIN);
    }
    if (_collider) _collider->SetEnabled(false);
    engine::GameObject::Destroy(gameObject(), PIECE_LIFE_SECONDS);
}

void DestructibleWall::Start() {
    _collider = GetComponent<engine::Collider>();
    // Cleared first so that the list holds just the pieces found now, with no duplicates.
    _cubes.clear();
    for (auto* piece : gameObject()->GetComponentsInChildren<DisableColliderOnCollide>()) _cubes.emplace_back(piece);
}

void DestructibleWall::OnTriggerEnter(engine::Collider& other) {
    if (broken_ || !other.gameObject()->GetComponentInParent<PlayerControl>()) return;
    broken_ = true;
    if (_collider) _collider->SetEnabled(false);
    for (auto& piece : _cubes) {
        if (!piece) continue;
        const engine::Vector3 local = piece->transform().localPosition();
        // The fixed 0.3 parts keep the vector from being zero, so normalizing works even at z 0. A
        // piece at z 0.4 gets about (0.51, 0.51, 0.69).
        const engine::Vector3 base = glm::normalize(engine::Vector3{0.3f, 0.3f, local.z});
        // RotateTowards keeps the base's length of 1, so every impulse has a strength of 0.1; the
        // second vector affects direction alone.
        piece->Crash(RotateTowards(base, InsideUnitSphere(), MAX_SPREAD_RADIANS) * PUSH);
    }
    PlayTrackSound("explosion");
    OnBroken.Raise();
}

void DisableColliderOnCollide::RegisterFields() {
    engine::ComponentRegistry::Register<DisableColliderOnCollide>("DisableColliderOnCollide");
}

void DestructibleWall::RegisterFields() {
    engine::ComponentRegistry::Register<DestructibleWall>("DestructibleWall");
}

}  // namespace game
