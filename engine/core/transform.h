#pragma once
// Position, rotation and scale of a GameObject relative to its parent, and its place in
// the hierarchy: the parent and the ordered children. The world matrix, rotation and
// scale are kept from their last reading until this transform or an ancestor changes: a
// change marks the subtree below it, so a reading costs one matrix product at most per
// level that moved, not a walk to the root every time.

#include <bit>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace engine {

class GameObject;
class PlacementWatcher;
enum class PlacementChange : uint8_t;

class Transform {
public:
    // Out of line: the children are GameObjects, which this header only declares.
    explicit Transform(GameObject& owner);
    ~Transform();
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject* gameObject() const { return gameObject_; }

    // --- local space ---
    const Vector3& localPosition() const { return localPosition_; }
    // A write of the value already held changes nothing: nothing is marked or told.
    void SetLocalPosition(const Vector3& p) {
        if (SameBits(p, localPosition_)) return;
        localPosition_ = p;
        MarkWorldStale();
    }
    const Quaternion& localRotation() const { return localRotation_; }
    void SetLocalRotation(const Quaternion& q) {
        const Quaternion unit = glm::normalize(q);
        if (SameBits(unit, localRotation_)) return;
        localRotation_ = unit;
        MarkWorldStale(true);
    }
    Vector3 localEulerAngles() const { return ToEulerDegrees(localRotation_); }
    void SetLocalEulerAngles(const Vector3& degrees) { SetLocalRotation(EulerDegrees(degrees)); }
    const Vector3& localScale() const { return localScale_; }
    void SetLocalScale(const Vector3& s) {
        if (SameBits(s, localScale_)) return;
        localScale_ = s;
        MarkWorldStale();
    }

    // --- world space ---
    Vector3 position() const;
    void SetPosition(const Vector3& world);
    Quaternion rotation() const;
    void SetRotation(const Quaternion& world);
    Vector3 eulerAngles() const { return ToEulerDegrees(rotation()); }
    void SetEulerAngles(const Vector3& degrees) { SetRotation(EulerDegrees(degrees)); }
    // The world scale, as far as a scale can be told apart from rotation.
    Vector3 lossyScale() const;

    Vector3 forward() const { return rotation() * Vector3{0, 0, 1}; }
    Vector3 right() const { return rotation() * Vector3{1, 0, 0}; }
    Vector3 up() const { return rotation() * Vector3{0, 1, 0}; }

    const Matrix4& localToWorldMatrix() const;
    Matrix4 worldToLocalMatrix() const { return glm::inverse(localToWorldMatrix()); }
    Vector3 TransformPoint(const Vector3& local) const;
    Vector3 InverseTransformPoint(const Vector3& world) const;
    Vector3 TransformDirection(const Vector3& local) const { return rotation() * local; }
    Vector3 InverseTransformDirection(const Vector3& world) const {
        return glm::inverse(rotation()) * world;
    }

    void Translate(const Vector3& worldDelta) { SetPosition(position() + worldDelta); }
    // Turns about the object's own axes by Euler angles in degrees.
    void Rotate(const Vector3& degrees) { SetLocalRotation(localRotation_ * EulerDegrees(degrees)); }
    void LookAt(const Vector3& worldTarget, const Vector3& worldUp = {0, 1, 0});

    // --- hierarchy ---
    Transform* parent() const { return parent_; }
    Transform* root();
    // Re-parents; with worldPositionStays the world position, rotation and scale are
    // kept, otherwise the local ones. A null parent makes the object a root of its scene.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    bool IsChildOf(const Transform& ancestor) const;

    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;  // std::out_of_range outside [0, childCount)
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);  // clamped to the valid range
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    // A direct child by name, or a slash path of names below this object ("Body/Wheel").
    Transform* Find(std::string_view path) const;

private:
    friend class GameObject;
    friend class Scene;
    friend class Lifecycle;
    friend class PlacementWatch;

    // Equal to the bit: a -0 written over a 0 still counts as a change.
    template <class T>
    static bool SameBits(const T& a, const T& b) {
        for (int i = 0; i < T::length(); ++i) {
            if (std::bit_cast<uint32_t>(a[i]) != std::bit_cast<uint32_t>(b[i])) return false;
        }
        return true;
    }
    std::vector<std::unique_ptr<GameObject>>* Siblings() const;
    // Called on every change of the local values or the parent. A stale transform has
    // only stale descendants (reading one refreshes its ancestors first), so the walk
    // stops at the first stale one.
    void MarkWorldStale(bool turnedInPlace = false);
    void MarkStaleBelow();
    void RefreshWorld() const;
    // Tells the watchers of this subtree that their place changed, once per round (twice
    // for this transform's own watchers when a turn in place is followed by a move).
    void NotifyWatchersBelow(bool turnedInPlace);
    void NotifyOwnWatchers(PlacementChange change) const;
    // Counts watchers in or leaving this subtree on this transform and its ancestors.
    void CountWatchersUp(int64_t delta);

    GameObject* gameObject_;
    Transform* parent_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> children_;
    Vector3 localPosition_{0, 0, 0};
    Quaternion localRotation_ = kIdentityRotation;
    Vector3 localScale_{1, 1, 1};
    mutable bool worldStale_ = true;
    mutable Matrix4 world_{1.0f};
    mutable Quaternion worldRotation_ = kIdentityRotation;
    mutable Vector3 lossyScale_{1, 1, 1};
    std::vector<PlacementWatcher*> watchers_;
    int64_t watchersBelow_ = 0;  // in this subtree, this transform included
    uint64_t notifiedRound_ = 0;
    bool notifiedTurnOnly_ = false;  // this round's news for the own watchers was a turn in place
};

}  // namespace engine
