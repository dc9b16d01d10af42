/*
 * Does the arithmetic of planes and boxes and leads from a hit or contact to the object behind it.
 * A box is kept as centre and half size, so its corners are computed on demand and SetMinMax
 * converts corners back. Hits and collisions only borrow their collider; while it is null, their
 * lookups return null.
 */
#include "engine/physics/physics_types.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include <glm/common.hpp>

#include "engine/core/game_object.h"
#include "engine/physics/collider.h"

namespace engine {

// Normal (0, 2, 0) through (0, 3, 0) becomes normal (0, 1, 0) and distance -3. A zero normal stays
// zero instead of dividing by zero.
Plane::Plane(const Vector3& inNormal, const Vector3& inPoint) {
    const float length = glm::length(inNormal);
    normal = length > 0 ? inNormal / length : Vector3(0);
    distance = -glm::dot(normal, inPoint);
}

bool Plane::Raycast(const Ray& ray, float& enter) const {
    const float along = glm::dot(ray.direction, normal);
    const float toPlane = -glm::dot(ray.origin, normal) - distance;
    if (std::abs(along) < 1e-6f) {
        enter = 0;
        return false;
    }
    // From (0, 5, 0) straight down to the plane y = 0: -5 / -1 = 5. A start on the plane gives 0
    // and counts as a miss.
    enter = toPlane / along;
    return enter > 0;
}

void Bounds::SetMinMax(const Vector3& low, const Vector3& high) {
    extents = (high - low) * 0.5f;
    center = low + extents;
}

// Default bounds are a point at the origin, so growing them keeps the origin inside.
void Bounds::Encapsulate(const Vector3& point) { SetMinMax(glm::min(min(), point), glm::max(max(), point)); }

bool Bounds::Contains(const Vector3& point) const {
    return glm::all(glm::greaterThanEqual(point, min())) && glm::all(glm::lessThanEqual(point, max()));
}

// Boxes that merely touch count as intersecting.
bool Bounds::Intersects(const Bounds& other) const {
    return glm::all(glm::lessThanEqual(min(), other.max())) && glm::all(glm::greaterThanEqual(max(), other.min()));
}

Vector3 Bounds::ClosestPoint(const Vector3& point) const { return glm::clamp(point, min(), max()); }

Rigidbody* RaycastHit::rigidbody() const { return collider ? collider->attachedRigidbody() : nullptr; }
Transform* RaycastHit::transform() const { return collider ? &collider->transform() : nullptr; }

GameObject* Collision::gameObject() const { return collider ? collider->gameObject() : nullptr; }
Transform* Collision::transform() const { return collider ? &collider->transform() : nullptr; }

const ContactPoint& Collision::GetContact(int index) const {
    if (index < 0 || index >= contactCount()) {
        throw std::out_of_range("index: contact " + std::to_string(index) + " of " + std::to_string(contactCount()));
    }
    return contacts[static_cast<size_t>(index)];
}

}  // namespace engine
