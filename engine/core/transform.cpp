/*
 * Derives an object's world pose from its local pose on demand and keeps its place in the tree.
 * Local writes mark the subtree stale, and the next world read recomputes the stale levels,
 * ancestors first. Watchers are counted per subtree, so a change is passed down just the branches
 * that hold one. SetParent touches all of this: it moves the owning pointer between sibling lists,
 * shifts the counts from one ancestor chain to the other and rewrites the local pose through the
 * ordinary setters.
 */
#include "engine/core/transform.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/game_object.h"
#include "engine/core/internal/lifecycle.h"
#include "engine/core/internal/placement_watch.h"
#include "engine/core/scene.h"

namespace engine {

Transform::Transform(GameObject& owner) : gameObject_(&owner) {}

Transform::~Transform() = default;

// The notice is separate from the marking because it must not stop at a stale transform: a subtree
// nobody has read since an earlier round is still stale, yet its watchers are due this round's
// news.
void Transform::MarkWorldStale(bool turnedInPlace) {
    if (watchersBelow_ > 0) NotifyWatchersBelow(turnedInPlace);
    MarkStaleBelow();
}

void Transform::MarkStaleBelow() {
    if (worldStale_) return;
    worldStale_ = true;
    for (const auto& child : children_) child->transform_.MarkStaleBelow();
}

void Transform::NotifyWatchersBelow(bool turnedInPlace) {
    // Heard this round means every watcher below heard of a move too, and has yet to
    // read it; only this transform's own watchers may still need to hear that a turn in
    // place became a move.
    const uint64_t round = PlacementWatch::Round();
    const bool heard = notifiedRound_ == round;
    // After a move nothing more is told this round; after a turn a second turn is dropped, but a
    // move still goes to the own watchers.
    if (heard && (turnedInPlace || !notifiedTurnOnly_)) return;
    notifiedRound_ = round;
    notifiedTurnOnly_ = turnedInPlace;
    NotifyOwnWatchers(turnedInPlace ? PlacementChange::TurnedInPlace : PlacementChange::Moved);
    // No child holds a watcher (a spinning coin's model): none needs a look.
    if (heard || watchersBelow_ == static_cast<int64_t>(watchers_.size())) return;
    // Children get false even for a turn in place, since turning a parent swings an offset child
    // to a new position.
    for (const auto& child : children_) {
        if (child->transform_.watchersBelow_ > 0) child->transform_.NotifyWatchersBelow(false);
    }
}

void Transform::NotifyOwnWatchers(PlacementChange change) const {
    for (PlacementWatcher* watcher : watchers_) watcher->PlacementChanged(change);
}

// Keeps watchersBelow_ equal to the own watchers plus the children's counts: 2 here and 3 under a
// child make 5, on which the skipping of branches relies.
void Transform::CountWatchersUp(int64_t delta) {
    for (Transform* t = this; t; t = t->parent_) {
        t->watchersBelow_ += delta;
        // A watcher new to the subtree has not heard this round's changes.
        if (delta > 0) t->notifiedRound_ = 0;
    }
}

void PlacementWatch::Add(Transform& transform, PlacementWatcher& watcher) {
    transform.watchers_.push_back(&watcher);
    transform.CountWatchersUp(1);
}

// The list holds plain pointers, so a watcher must be removed before it is destroyed. One added
// twice needs two removals; an unknown one leaves the counts untouched.
void PlacementWatch::Remove(Transform& transform, PlacementWatcher& watcher) {
    auto& watchers = transform.watchers_;
    const auto it = std::find(watchers.begin(), watchers.end(), &watcher);
    if (it == watchers.end()) return;
    watchers.erase(it);
    transform.CountWatchersUp(-1);
}

void Transform::RefreshWorld() const {
    // Applied right to left: scale, then rotation, then translation. Under an unrotated parent at
    // x 10 with scale 2, a local x of 3 lands at 16.
    const Matrix4 local = glm::translate(Matrix4(1.0f), localPosition_) * glm::mat4_cast(localRotation_) *
                          glm::scale(Matrix4(1.0f), localScale_);
    world_ = parent_ ? parent_->localToWorldMatrix() * local : local;
    worldRotation_ = parent_ ? parent_->rotation() * localRotation_ : localRotation_;
    // Multiplied per axis, ignoring rotation between the levels: under a parent scaled (2,1,1), an
    // unscaled child turned 90 degrees about Z still reports (2,1,1), though its own y axis is the
    // stretched one.
    lossyScale_ = parent_ ? parent_->lossyScale() * localScale_ : localScale_;
    worldStale_ = false;
}

const Matrix4& Transform::localToWorldMatrix() const {
    if (worldStale_) RefreshWorld();
    return world_;
}

Vector3 Transform::TransformPoint(const Vector3& local) const {
    return Vector3(localToWorldMatrix() * Vector4(local, 1.0f));
}

Vector3 Transform::InverseTransformPoint(const Vector3& world) const {
    return Vector3(worldToLocalMatrix() * Vector4(world, 1.0f));
}

// Needs just the parent's matrix, so reading the position does not rebuild this transform's own
// stale one.
Vector3 Transform::position() const {
    return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(const Vector3& world) {
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(world) : world);
}

Quaternion Transform::rotation() const {
    if (!parent_) return localRotation_;
    if (worldStale_) RefreshWorld();
    return worldRotation_;
}

void Transform::SetRotation(const Quaternion& world) {
    // World rotation is parent times local, so the parent's inverse goes on the left; swapping the
    // factors gives another rotation.
    SetLocalRotation(parent_ ? glm::inverse(parent_->rotation()) * world : world);
}

Vector3 Transform::lossyScale() const {
    if (!parent_) return localScale_;
    if (worldStale_) RefreshWorld();
    return lossyScale_;
}

void Transform::LookAt(const Vector3& worldTarget, const Vector3& worldUp) {
    const Vector3 direction = worldTarget - position();
    // A target at the object's own position gives no direction to normalize; the rotation stays as
    // it was.
    if (glm::length(direction) < 1e-6f) return;
    // quatLookAt looks down -Z; the game's forward is +Z.
    SetRotation(glm::quatLookAtLH(glm::normalize(direction), worldUp));
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return t;
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    // Starts at itself, so a transform counts as its own child; SetParent relies on that to refuse
    // an object as its own parent.
    for (const Transform* t = this; t; t = t->parent_) {
        if (t == &ancestor) return true;
    }
    return false;
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) {
        throw std::out_of_range("index: child " + std::to_string(index) + " of '" +
                                gameObject_->name() + "', which has " +
                                std::to_string(childCount()) + " children");
    }
    return &children_[static_cast<size_t>(index)]->transform();
}

std::vector<std::unique_ptr<GameObject>>* Transform::Siblings() const {
    if (parent_) return &parent_->children_;
    if (gameObject_->scene_) return &gameObject_->scene_->roots_;
    return nullptr;  // a free root has no siblings
}

int Transform::GetSiblingIndex() const {
    const auto* siblings = Siblings();
    if (!siblings) return 0;
    for (size_t i = 0; i < siblings->size(); ++i) {
        if ((*siblings)[i].get() == gameObject_) return static_cast<int>(i);
    }
    return 0;
}

// The index is the final place, counted after removal: moving A to 2 in A B C D gives B C A D.
void Transform::SetSiblingIndex(int index) {
    auto* siblings = Siblings();
    if (!siblings || siblings->empty()) return;
    const int from = GetSiblingIndex();
    const int to = std::clamp(index, 0, static_cast<int>(siblings->size()) - 1);
    if (from == to) return;
    auto self = std::move((*siblings)[static_cast<size_t>(from)]);
    siblings->erase(siblings->begin() + from);
    siblings->insert(siblings->begin() + to, std::move(self));
}

void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

// An empty path returns this transform. At each level the first child of that name is taken with
// no backtracking: if the first "Body" has no "Wheel", "Body/Wheel" is null even when a second
// "Body" has one.
Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty()) {
        const size_t slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        const Transform* next = nullptr;
        for (const auto& child : current->children_) {
            if (child->name() == name) {
                next = &child->transform();
                break;
            }
        }
        if (!next) return nullptr;
        current = next;
    }
    return const_cast<Transform*>(current);
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent_) return;
    if (newParent && newParent->IsChildOf(*this)) {
        throw std::invalid_argument("parent: '" + newParent->gameObject_->name() +
                                    "' lies below '" + gameObject_->name() + "'");
    }
    // Read before detaching, while the object can still be traced to its scene. The checks above
    // and below throw before anything has changed.
    Scene* scene = gameObject_->scene();
    std::vector<std::unique_ptr<GameObject>>* old_siblings = Siblings();
    if (!old_siblings || (!newParent && !scene)) {
        throw std::logic_error("'" + gameObject_->name() +
                               "' belongs to a free object (a template): instantiate it first");
    }
    // These reads go through parent_, so they must come before it is replaced.
    const Vector3 world_position = position();
    const Quaternion world_rotation = rotation();
    const Vector3 world_scale = lossyScale();

    // Take ownership from the old place...
    auto it = std::find_if(old_siblings->begin(), old_siblings->end(),
                           [this](const auto& o) { return o.get() == gameObject_; });
    // Moved out before the erase, which would otherwise destroy this object.
    std::unique_ptr<GameObject> self = std::move(*it);
    old_siblings->erase(it);

    // ...and hand it to the new one.
    const int64_t watchers = watchersBelow_;
    // The old chain gives up the counts while parent_ still leads to it; the new chain receives
    // them once parent_ has changed.
    if (parent_ && watchers > 0) parent_->CountWatchersUp(-watchers);
    if (newParent) {
        gameObject_->scene_ = nullptr;
        parent_ = newParent;
        newParent->children_.push_back(std::move(self));
    } else {
        parent_ = nullptr;
        gameObject_->scene_ = scene;
        scene->roots_.push_back(std::move(self));
    }
    if (parent_ && watchers > 0) parent_->CountWatchersUp(watchers);
    // Its own watchers hear of the new parent even if they heard of a move this round.
    notifiedRound_ = 0;

    if (worldPositionStays) {
        SetPosition(world_position);
        SetRotation(world_rotation);
        const Vector3 parent_scale = parent_ ? parent_->lossyScale() : Vector3{1, 1, 1};
        // World scale 3 under a parent scale of 2 becomes 1.5 locally; a zero parent axis takes
        // the world value to avoid dividing by zero.
        SetLocalScale({parent_scale.x != 0 ? world_scale.x / parent_scale.x : world_scale.x,
                       parent_scale.y != 0 ? world_scale.y / parent_scale.y : world_scale.y,
                       parent_scale.z != 0 ? world_scale.z / parent_scale.z : world_scale.z});
    }
    // The setters skip unchanged values, and none runs when the local pose is kept, so the new
    // parent's effect has to be marked here.
    MarkWorldStale();
    Lifecycle::Refresh(*gameObject_);
}

}  // namespace engine
