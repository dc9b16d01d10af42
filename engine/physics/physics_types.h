#pragma once
// The plain values that physics code passes around: how a force is applied, rays and
// planes, axis-aligned bounds, cast results and the description of a contact.

#include <limits>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ray.h"

namespace engine {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

// How AddForce and its relatives interpret their vector.
enum class ForceMode {
    Force,           // continuous, in newtons: scaled by the step and the mass
    Acceleration,    // continuous, ignores the mass
    Impulse,         // instant, in newton-seconds: divided by the mass
    VelocityChange,  // instant, ignores the mass
};

// Whether a query reports trigger volumes; UseGlobal follows Physics::queriesHitTriggers.
enum class QueryTriggerInteraction { UseGlobal, Ignore, Collide };

inline constexpr float kInfinity = std::numeric_limits<float>::infinity();

// The plane of points p with dot(normal, p) + distance = 0.
struct Plane {
    Plane() = default;
    Plane(const Vector3& inNormal, const Vector3& inPoint);
    Vector3 normal{0, 1, 0};
    float distance = 0;

    float GetDistanceToPoint(const Vector3& point) const { return glm::dot(normal, point) + distance; }
    // Sets enter to the distance along the ray to the plane. Returns false for a ray
    // parallel to the plane (enter 0) or pointing away from it (enter negative).
    bool Raycast(const Ray& ray, float& enter) const;
};

// An axis-aligned box in world space.
struct Bounds {
    Bounds() = default;
    Bounds(const Vector3& center_, const Vector3& size) : center(center_), extents(size * 0.5f) {}
    Vector3 center{0, 0, 0};
    Vector3 extents{0, 0, 0};

    Vector3 size() const { return extents * 2.0f; }
    Vector3 min() const { return center - extents; }
    Vector3 max() const { return center + extents; }
    void SetMinMax(const Vector3& min, const Vector3& max);
    void Encapsulate(const Vector3& point);
    bool Contains(const Vector3& point) const;
    bool Intersects(const Bounds& other) const;
    // The point of the box nearest to point (point itself when inside).
    Vector3 ClosestPoint(const Vector3& point) const;
};

struct RaycastHit {
    Vector3 point{0, 0, 0};
    Vector3 normal{0, 0, 0};
    float distance = 0;
    Collider* collider = nullptr;

    Rigidbody* rigidbody() const;
    Transform* transform() const;
};

struct ContactPoint {
    Vector3 point{0, 0, 0};
    Vector3 normal{0, 0, 0};  // points away from the other collider, towards this one
    float separation = 0;     // negative while the shapes overlap
    Collider* thisCollider = nullptr;
    Collider* otherCollider = nullptr;
};

// A solid contact as one side sees it: everything named here is the other side's.
class Collision {
public:
    Collider* collider = nullptr;
    Rigidbody* rigidbody = nullptr;  // the other collider's rigid body, or null
    Vector3 relativeVelocity{0, 0, 0};  // the other side's velocity minus this side's
    std::vector<ContactPoint> contacts;

    GameObject* gameObject() const;
    Transform* transform() const;
    int contactCount() const { return static_cast<int>(contacts.size()); }
    // std::out_of_range outside [0, contactCount).
    const ContactPoint& GetContact(int index) const;
};

}  // namespace engine
