/*
 * Measures collider shapes and tells the physics world when they change. World-space queries read
 * the pose and world scale from the transform, pass the scale to the shape's own ScaledLocal
 * methods, and carry the local answer back through rotation and position. Setters that validate do
 * so before storing, so a throw leaves the collider as it was. A stored change then goes through
 * ShapeChanged, which asks for a rebuild when the collider has a world entry; without one, the
 * value just stays in its field.
 */
#include "engine/physics/collider.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include <glm/common.hpp>

#include "engine/core/game_object.h"
#include "engine/physics/internal/world_state.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/templates/component_registry.h"

namespace engine {
namespace {

void CheckNotNegative(float value, const char* name) {
    // The negated >= also refuses NaN, for which every comparison is false. Zero passes, so flat
    // boxes and zero radii are allowed.
    if (!(value >= 0)) throw std::invalid_argument(std::string(name) + ": " + std::to_string(value) + " is negative");
}

float MaxComponent(const Vector3& v) { return std::max({v.x, v.y, v.z}); }

Vector3 ClosestOnSegment(const Vector3& point, const Vector3& a, const Vector3& b) {
    const Vector3 ab = b - a;
    const float length2 = glm::dot(ab, ab);
    // Coinciding ends would make the division below 0/0. Otherwise the quotient is the position
    // along ab: for a = (0,0,0), b = (4,0,0) and point (6,1,0) it is 24/16 = 1.5, clamped to 1,
    // which gives b.
    if (length2 <= 0) return a;
    return a + ab * std::clamp(glm::dot(point - a, ab) / length2, 0.0f, 1.0f);
}

// The point of triangle abc nearest to p, by the regions of the triangle's Voronoi diagram.
Vector3 ClosestOnTriangle(const Vector3& p, const Vector3& a, const Vector3& b, const Vector3& c) {
    const Vector3 ab = b - a, ac = c - a, ap = p - a;
    const float d1 = glm::dot(ab, ap), d2 = glm::dot(ac, ap);
    if (d1 <= 0 && d2 <= 0) return a;
    const Vector3 bp = p - b;
    const float d3 = glm::dot(ab, bp), d4 = glm::dot(ac, bp);
    if (d3 >= 0 && d4 <= d3) return b;
    const float vc = d1 * d4 - d3 * d2;
    // d1 - d3 equals the squared length of ab, so the quotient is the fraction along that edge.
    // With a = (0,0,0), b = (4,0,0), c = (0,4,0) and p = (1,-1,0), d1 = 4 and d3 = -12 give 4/16 =
    // 0.25, the point (1,0,0).
    if (vc <= 0 && d1 >= 0 && d3 <= 0) return a + ab * (d1 / (d1 - d3));
    const Vector3 cp = p - c;
    const float d5 = glm::dot(ab, cp), d6 = glm::dot(ac, cp);
    if (d6 >= 0 && d5 <= d6) return c;
    const float vb = d5 * d2 - d1 * d6;
    if (vb <= 0 && d2 >= 0 && d6 <= 0) return a + ac * (d2 / (d2 - d6));
    const float va = d3 * d6 - d5 * d4;
    if (va <= 0 && (d4 - d3) >= 0 && (d5 - d6) >= 0) return b + (c - b) * ((d4 - d3) / ((d4 - d3) + (d5 - d6)));
    const float denominator = va + vb + vc;
    if (denominator == 0) return ClosestOnSegment(p, a, b);  // a degenerate triangle
    // Here p projects inside the triangle. va, vb and vc are its unnormalised weights for a, b and
    // c; a's share is implied by starting from a.
    return a + ab * (vb / denominator) + ac * (vc / denominator);
}

Vector3 ClosestInBall(const Vector3& point, const Vector3& center, float radius) {
    const Vector3 d = point - center;
    const float length = glm::length(d);
    // Returning inside points unchanged also keeps a point at the very centre from dividing by a
    // zero length.
    if (length <= radius) return point;
    return center + d * (radius / length);
}

}  // namespace

// --- Collider ---

Collider::~Collider() {
    // Leaves through the world stored in the entry, not PhysicsWorld::Current(), so the collider
    // is removed from the world that it joined.
    if (entry_) entry_->world->owner->Remove(*this);
}

void Collider::OnEnable() { PhysicsWorld::Current().Add(*this); }

void Collider::OnDisable() {
    if (entry_) entry_->world->owner->Remove(*this);
}

void Collider::ShapeChanged() {
    if (entry_) entry_->world->owner->Rebuild(*this);
}

void Collider::SetIsTrigger(bool trigger) {
    if (isTrigger_ == trigger) return;
    if (!entry_) {
        isTrigger_ = trigger;
        return;
    }
    // Pairs of a trigger and of a solid shape are different things: start afresh.
    PhysicsWorld& world = *entry_->world->owner;
    // The flag changes between the two calls, so Remove still sees the kind the collider was added
    // as and Add sees the new one. The world is fetched beforehand because entry_ is set only
    // while the collider is in one.
    world.Remove(*this);
    isTrigger_ = trigger;
    world.Add(*this);
}

Rigidbody* Collider::attachedRigidbody() const {
    // Null also for a collider that is in no world, even if a Rigidbody sits on its object.
    return entry_ && entry_->body ? entry_->body->rigidbody : nullptr;
}

Bounds Collider::bounds() const {
    const Transform& t = transform();
    const Bounds local = ScaledLocalBounds(t.lossyScale());
    const Quaternion rotation = t.rotation();
    const Vector3 position = t.position();
    // Starts as a single point at the shape's centre and grows over the eight turned corners of
    // the local box. The result encloses that box, not the shape itself: a sphere of radius 1
    // turned 45 degrees about z gets half extents of about 1.41 in x and y.
    Bounds world(position + rotation * local.center, Vector3(0));
    for (int corner = 0; corner < 8; ++corner) {
        // Each bit of the counter picks one axis's side: corner 5 (binary 101) is (+1, -1, +1).
        const Vector3 sign((corner & 1) ? 1.0f : -1.0f, (corner & 2) ? 1.0f : -1.0f, (corner & 4) ? 1.0f : -1.0f);
        world.Encapsulate(position + rotation * (local.center + sign * local.extents));
    }
    return world;
}

Vector3 Collider::ClosestPoint(const Vector3& position) const {
    const Transform& t = transform();
    const Quaternion rotation = t.rotation();
    const Vector3 origin = t.position();
    // Only position and rotation are undone. Scale stays with the shape, since dividing by an
    // uneven scale would distort distances and change which point is nearest.
    const Vector3 local = glm::inverse(rotation) * (position - origin);
    return origin + rotation * ScaledLocalClosestPoint(local, t.lossyScale());
}

// --- primitives ---

void PrimitiveCollider::SetCenter(const Vector3& center) {
    center_ = center;
    ShapeChanged();
}

void BoxCollider::RegisterFields() {
    auto box = ComponentRegistry::Register<BoxCollider>("BoxCollider");
    RegisterSharedFields(box).Property("size", &BoxCollider::size, &BoxCollider::SetSize);
}

void BoxCollider::SetSize(const Vector3& size) {
    CheckNotNegative(size.x, "size.x");
    CheckNotNegative(size.y, "size.y");
    CheckNotNegative(size.z, "size.z");
    size_ = size;
    ShapeChanged();
}

Bounds BoxCollider::ScaledLocalBounds(const Vector3& scale) const {
    // The centre keeps the sign of the scale, so it mirrors, while the size uses its magnitude and
    // stays non-negative: on one axis, centre 1 and size 3 at scale -2 give centre -2 and size 6.
    return Bounds(center() * scale, size_ * glm::abs(scale));
}

Vector3 BoxCollider::ScaledLocalClosestPoint(const Vector3& point, const Vector3& scale) const {
    const Vector3 middle = center() * scale;
    const Vector3 half = size_ * 0.5f * glm::abs(scale);
    return middle + glm::clamp(point - middle, -half, half);
}

// --- SphereCollider ---

void SphereCollider::RegisterFields() {
    auto sphere = ComponentRegistry::Register<SphereCollider>("SphereCollider");
    RegisterSharedFields(sphere).Property("radius", &SphereCollider::radius, &SphereCollider::SetRadius);
}

void SphereCollider::SetRadius(float radius) {
    CheckNotNegative(radius, "radius");
    radius_ = radius;
    ShapeChanged();
}

float SphereCollider::ScaledRadius(const Vector3& scale) const { return radius_ * MaxComponent(glm::abs(scale)); }

Bounds SphereCollider::ScaledLocalBounds(const Vector3& scale) const {
    return Bounds(center() * scale, Vector3(2.0f * ScaledRadius(scale)));
}

Vector3 SphereCollider::ScaledLocalClosestPoint(const Vector3& point, const Vector3& scale) const {
    return ClosestInBall(point, center() * scale, ScaledRadius(scale));
}

// --- CapsuleCollider ---

void CapsuleCollider::RegisterFields() {
    ComponentRegistry::RegisterEnum<Axis>({{"X", Axis::X}, {"Y", Axis::Y}, {"Z", Axis::Z}});
    auto capsule = ComponentRegistry::Register<CapsuleCollider>("CapsuleCollider");
    RegisterSharedFields(capsule)
        .Property("radius", &CapsuleCollider::radius, &CapsuleCollider::SetRadius)
        .Property("height", &CapsuleCollider::height, &CapsuleCollider::SetHeight)
        .Property("direction", &CapsuleCollider::direction, &CapsuleCollider::SetDirection);
}

void CapsuleCollider::SetRadius(float radius) {
    CheckNotNegative(radius, "radius");
    radius_ = radius;
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
    CheckNotNegative(height, "height");
    height_ = height;
    ShapeChanged();
}

void CapsuleCollider::SetDirection(Axis axis) {
    direction_ = axis;
    ShapeChanged();
}

float CapsuleCollider::ScaledRadius(const Vector3& scale) const {
    const Vector3 size = glm::abs(scale);
    const int axis = static_cast<int>(direction_);
    // The remainder picks the two axes across the capsule, relying on Axis values being component
    // indices. For direction Y, radius 0.5 and scale (2, 5, 3) the result is 0.5 * 3 = 1.5.
    return radius_ * std::max(size[(axis + 1) % 3], size[(axis + 2) % 3]);
}

float CapsuleCollider::ScaledHalfSegment(const Vector3& scale) const {
    const float length = height_ * std::abs(scale[static_cast<int>(direction_)]);
    // With height 2 and the scale above, the length is 10 and the half segment 5 - 1.5 = 3.5. The
    // floor at 0 turns a capsule shorter than its diameter into a sphere.
    return std::max(0.0f, length * 0.5f - ScaledRadius(scale));
}

Bounds CapsuleCollider::ScaledLocalBounds(const Vector3& scale) const {
    const float radius = ScaledRadius(scale);
    Vector3 size(2.0f * radius);
    size[static_cast<int>(direction_)] += 2.0f * ScaledHalfSegment(scale);
    return Bounds(center() * scale, size);
}

Vector3 CapsuleCollider::ScaledLocalClosestPoint(const Vector3& point, const Vector3& scale) const {
    const Vector3 middle = center() * scale;
    Vector3 half(0);
    half[static_cast<int>(direction_)] = ScaledHalfSegment(scale);
    return ClosestInBall(point, ClosestOnSegment(point, middle - half, middle + half), ScaledRadius(scale));
}

// --- MeshCollider ---

void MeshCollider::SetSharedMesh(std::shared_ptr<const MeshData> mesh) {
    if (mesh) {
        if (mesh->indices.size() % 3 != 0) {
            throw std::invalid_argument("mesh: " + std::to_string(mesh->indices.size()) +
                                        " indices do not make whole triangles");
        }
        // Checking every index here lets ScaledLocalClosestPoint look positions up without testing
        // them. A null mesh skips the checks and leaves the collider without a shape.
        for (uint32_t index : mesh->indices) {
            if (index >= mesh->positions.size()) {
                throw std::invalid_argument("mesh: index " + std::to_string(index) + " is past its " +
                                            std::to_string(mesh->positions.size()) + " positions");
            }
        }
    }
    mesh_ = std::move(mesh);
    ShapeChanged();
}

void MeshCollider::SetConvex(bool convex) {
    convex_ = convex;
    ShapeChanged();
}

Bounds MeshCollider::ScaledLocalBounds(const Vector3& scale) const {
    if (!mesh_ || mesh_->positions.empty()) return Bounds();
    // Seeded with a real vertex, because an empty box at the origin would stretch the result to
    // include the origin.
    Bounds bounds(mesh_->positions.front() * scale, Vector3(0));
    for (const Vector3& p : mesh_->positions) bounds.Encapsulate(p * scale);
    return bounds;
}

Vector3 MeshCollider::ScaledLocalClosestPoint(const Vector3& point, const Vector3& scale) const {
    // Without triangles there is no surface to search, so the query point itself comes back, as if
    // it were touching.
    if (!mesh_ || mesh_->indices.empty()) return point;
    Vector3 best = point;
    float bestDistance = kInfinity;
    const auto& at = mesh_->positions;
    for (size_t i = 0; i + 2 < mesh_->indices.size(); i += 3) {
        const Vector3 q = ClosestOnTriangle(point, at[mesh_->indices[i]] * scale, at[mesh_->indices[i + 1]] * scale,
                                            at[mesh_->indices[i + 2]] * scale);
        // Squared distance ranks the triangles just as well without a square root. On a tie the
        // earlier triangle wins.
        const float distance = glm::dot(q - point, q - point);
        if (distance < bestDistance) {
            bestDistance = distance;
            best = q;
        }
    }
    return best;
}

}  // namespace engine
