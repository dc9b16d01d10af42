#pragma once
// Colliders: the shapes that physics sees. A collider belongs to the nearest enabled
// Rigidbody on its object or a parent; without one it is static. A trigger collider is
// a volume: it reports what enters, stays in and leaves it, and never pushes anything.
// Shapes follow the object's world scale (spheres by the largest axis, capsules by the
// largest of the two axes across them).

#include <cstdint>
#include <memory>

#include "engine/core/component.h"
#include "engine/physics/physics_types.h"
#include "engine/render/mesh_data.h"

namespace engine {

class PhysicsWorld;
struct ColliderEntry;
template <class T>
class ComponentRegistration;

// What templates set on a Collider. Its copy constructor copies all of it at once and
// none of the running state.
struct ColliderFields {
protected:
    bool isTrigger_ = false;
};

class Collider : public Component, public ColliderFields {
public:
    Collider() = default;
    Collider(const Collider& other) : Component(other), ColliderFields(other) {}
    ~Collider() override;

    bool isTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool trigger);

    // The fields every collider type has in templates.
    template <class T>
    static ComponentRegistration<T>& RegisterSharedFields(ComponentRegistration<T>& registration) {
        return registration.Property("isTrigger", &Collider::isTrigger, &Collider::SetIsTrigger);
    }

    // The rigid body this collider moves with, or null for a static collider.
    Rigidbody* attachedRigidbody() const;
    // The world-space box around the shape.
    Bounds bounds() const;
    // The point of the shape nearest to position; position itself when it lies inside.
    // Mesh colliders give the nearest point of their surface.
    Vector3 ClosestPoint(const Vector3& position) const;
    Vector3 ClosestPointOnBounds(const Vector3& position) const { return bounds().ClosestPoint(position); }

    // --- geometry in the collider's frame: the object's position and rotation, with
    // the world scale already applied to the shape's dimensions ---
    virtual Bounds ScaledLocalBounds(const Vector3& scale) const = 0;
    virtual Vector3 ScaledLocalClosestPoint(const Vector3& point, const Vector3& scale) const = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
    // Tells the world that the shape's dimensions changed.
    void ShapeChanged();

private:
    friend class PhysicsWorld;
    friend struct WorldState;
    ColliderEntry* entry_ = nullptr;  // set while the collider is in a world
};

// A box, sphere or capsule, placed by its centre in the object's frame.
class PrimitiveCollider : public Collider {
public:
    const Vector3& center() const { return center_; }
    void SetCenter(const Vector3& center);

    // The fields of every collider placed by its centre.
    template <class T>
    static ComponentRegistration<T>& RegisterSharedFields(ComponentRegistration<T>& registration) {
        return Collider::RegisterSharedFields(registration)
            .Property("center", &PrimitiveCollider::center, &PrimitiveCollider::SetCenter);
    }

private:
    Vector3 center_{0, 0, 0};
};

class BoxCollider final : public PrimitiveCollider {
public:
    static void RegisterFields();

    const Vector3& size() const { return size_; }
    void SetSize(const Vector3& size);  // std::invalid_argument for a negative component

    Bounds ScaledLocalBounds(const Vector3& scale) const override;
    Vector3 ScaledLocalClosestPoint(const Vector3& point, const Vector3& scale) const override;

private:
    Vector3 size_{1, 1, 1};
};

class SphereCollider final : public PrimitiveCollider {
public:
    static void RegisterFields();

    float radius() const { return radius_; }
    void SetRadius(float radius);  // std::invalid_argument when negative

    float ScaledRadius(const Vector3& scale) const;
    Bounds ScaledLocalBounds(const Vector3& scale) const override;
    Vector3 ScaledLocalClosestPoint(const Vector3& point, const Vector3& scale) const override;

private:
    float radius_ = 0.5f;
};

class CapsuleCollider final : public PrimitiveCollider {
public:
    static void RegisterFields();

    enum class Axis { X = 0, Y = 1, Z = 2 };

    float radius() const { return radius_; }
    void SetRadius(float radius);  // std::invalid_argument when negative
    // The full length along the axis, caps included; shorter than the diameter reads as a sphere.
    float height() const { return height_; }
    void SetHeight(float height);  // std::invalid_argument when negative
    Axis direction() const { return direction_; }
    void SetDirection(Axis axis);

    float ScaledRadius(const Vector3& scale) const;
    // Half the distance between the centres of the two caps.
    float ScaledHalfSegment(const Vector3& scale) const;
    Bounds ScaledLocalBounds(const Vector3& scale) const override;
    Vector3 ScaledLocalClosestPoint(const Vector3& point, const Vector3& scale) const override;

private:
    float radius_ = 0.5f;
    float height_ = 2.0f;
    Axis direction_ = Axis::Y;
};

// A triangle mesh. Static mesh colliders collide with their exact triangles; a mesh
// collider that belongs to a rigid body, or is marked convex, acts as the convex hull
// of its vertices.
class MeshCollider final : public Collider {
public:
    const std::shared_ptr<const MeshData>& sharedMesh() const { return mesh_; }
    // std::invalid_argument when an index points past the positions or the index count
    // is not a multiple of 3; the collider keeps its mesh then.
    void SetSharedMesh(std::shared_ptr<const MeshData> mesh);
    bool convex() const { return convex_; }
    void SetConvex(bool convex);

    Bounds ScaledLocalBounds(const Vector3& scale) const override;
    Vector3 ScaledLocalClosestPoint(const Vector3& point, const Vector3& scale) const override;

private:
    std::shared_ptr<const MeshData> mesh_;
    bool convex_ = false;
};

}  // namespace engine
