/*
 * Turns anchors, pivot, size and anchored position into a rectangle and a Transform local
 * position, and turns outside moves of that Transform back into an anchored position. Most setters
 * read back a pending move, change their value, then write the position; written_ holds the last
 * position written, so a Transform that differs from it was moved by other code. Sizes come down
 * from the parent's rectangle, while layout marks go up through the ancestors so that a layout
 * pass can find what changed.
 */
#include "engine/ui/rect_transform.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/game_object.h"
#include "engine/templates/component_registry.h"
#include "engine/ui/internal/layout_watch.h"

namespace engine {

RectTransform::RectTransform() = default;

// written_ and hasWritten_ are copied too, so a position given to the copy's Transform before
// Awake is read back as a move. The watch and the layout marks start afresh.
RectTransform::RectTransform(const RectTransform& other)
    : Component(other),
      anchorMin_(other.anchorMin_),
      anchorMax_(other.anchorMax_),
      pivot_(other.pivot_),
      anchoredPosition_(other.anchoredPosition_),
      sizeDelta_(other.sizeDelta_),
      written_(other.written_),
      hasWritten_(other.hasWritten_) {}

// Defaulted here because destroying watch_ needs the complete LayoutWatch, which the header only
// forward-declares.
RectTransform::~RectTransform() = default;

void RectTransform::Awake() {
    MarkLayoutDirty();
    if (gameObject()) {
        watch_ = std::make_unique<LayoutWatch>(*this);
        PlacementWatch::Add(gameObject()->transform(), *watch_);
    }
    // On a first write hasWritten_ is false, so the anchored position wins over the x and y the
    // Transform holds; z is kept.
    WritePosition();
}

void RectTransform::OnDestroy() {
    // PlacementWatch was given a reference to the object that reset() destroys, so it must be
    // removed first.
    if (watch_) PlacementWatch::Remove(gameObject()->transform(), *watch_);
    watch_.reset();
}

RectTransform* RectTransform::parentRectTransform() const {
    const Transform* parent = gameObject() ? gameObject()->transform().parent() : nullptr;
    return parent ? parent->gameObject()->GetComponent<RectTransform>() : nullptr;
}

Rect RectTransform::ParentRect() const {
    const RectTransform* parent = parentRectTransform();
    return parent ? parent->rect() : Rect{};
}

Rect RectTransform::rect() const { return RectIn(ParentRect()); }

Rect RectTransform::RectIn(const Rect& parentRect) const {
    // With a parent 800 wide, anchors 0.25 and 0.75 and a sizeDelta of 100, the width is 800 * 0.5
    // + 100 = 500; a pivot of 0.5 then puts the left edge at -250.
    const Vector2 size = parentRect.size() * (anchorMax_ - anchorMin_) + sizeDelta_;
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

Vector2 RectTransform::AnchorReference(const Rect& parentRect) const {
    // The pivot picks the point between the two anchors. With anchors 0 and 1, pivot 0.25 and a
    // parent spanning -400..400, the reference is -400 + 800 * 0.25 = -200.
    const Vector2 anchor = anchorMin_ + (anchorMax_ - anchorMin_) * pivot_;
    return parentRect.min() + parentRect.size() * anchor;
}

void RectTransform::SyncFromTransform() const {
    if (!hasWritten_ || !gameObject()) return;
    // Tested before ParentRect(), which walks up the hierarchy, so an unmoved rectangle costs one
    // comparison.
    if (gameObject()->transform().localPosition() == written_) return;
    SyncFromTransform(ParentRect());
}

void RectTransform::SyncFromTransform(const Rect& parentRect) const {
    if (!hasWritten_ || !gameObject()) return;
    const Vector3& local = gameObject()->transform().localPosition();
    if (local == written_) return;
    anchoredPosition_ = Vector2(local) - AnchorReference(parentRect);
    written_ = local;
}

void RectTransform::WritePosition(const Rect& parentRect) {
    if (!gameObject()) return;
    // Must come before the write, which would otherwise overwrite a move made by other code.
    SyncFromTransform(parentRect);
    Transform& transform = gameObject()->transform();
    const Vector2 xy = AnchorReference(parentRect) + anchoredPosition_;
    const Vector3 local{xy.x, xy.y, transform.localPosition().z};
    // A layout that changes nothing must not count as a move: every move makes the
    // physics sync its bodies again and the subtree recompute its matrices.
    if (local != transform.localPosition()) transform.SetLocalPosition(local);
    written_ = local;
    hasWritten_ = true;
}

void RectTransform::ApplyLayout(const Rect& parentRect) { WritePosition(parentRect); }

void RectTransform::MarkLayoutDirty() {
    layoutDirty_ = true;
    // Stops at the first ancestor already marked, relying on everything above a marked one being
    // marked as well. Clearing a mark in the middle of a branch while a lower one stays set would
    // break that.
    for (RectTransform* up = parentRectTransform(); up && !up->holdsDirtyLayout_; up = up->parentRectTransform()) {
        up->holdsDirtyLayout_ = true;
    }
}

void RectTransform::SettleDirectMove() {
    if (!hasWritten_ || !gameObject() || gameObject()->transform().localPosition() == written_) return;
    WritePosition();
}

void RectTransform::SetAnchorMin(Vector2 v) {
    // Read back before the anchor changes: a pending move has to be measured against the anchors
    // it was made under. The other setters keep the same order.
    SyncFromTransform();
    Change(anchorMin_, v);
    WritePosition();
}

void RectTransform::SetAnchorMax(Vector2 v) {
    SyncFromTransform();
    Change(anchorMax_, v);
    WritePosition();
}

void RectTransform::SetPivot(Vector2 v) {
    SyncFromTransform();
    Change(pivot_, v);
    WritePosition();
}

Vector2 RectTransform::anchoredPosition() const {
    SyncFromTransform();
    return anchoredPosition_;
}

void RectTransform::SetAnchoredPosition(Vector2 v) {
    // The value read back is replaced at once, but written_ now matches the Transform; without
    // that, WritePosition would take the pending move and overwrite v.
    SyncFromTransform();
    anchoredPosition_ = v;  // moves it at once and changes no rectangle: nothing to mark
    WritePosition();
}

Vector3 RectTransform::anchoredPosition3D() const {
    const Vector2 xy = anchoredPosition();
    const float z = gameObject() ? gameObject()->transform().localPosition().z : 0.0f;
    return {xy.x, xy.y, z};
}

void RectTransform::SetAnchoredPosition3D(Vector3 v) {
    if (gameObject()) {
        Transform& transform = gameObject()->transform();
        const Vector3 local = transform.localPosition();
        SyncFromTransform();
        transform.SetLocalPosition({local.x, local.y, v.z});
        // Keeps written_ equal to the Transform, so the new z is not mistaken for a move by other
        // code.
        written_.z = v.z;
    }
    SetAnchoredPosition({v.x, v.y});
}

void RectTransform::SetSizeDelta(Vector2 v) {
    SyncFromTransform();
    Change(sizeDelta_, v);
    WritePosition();
}

Vector2 RectTransform::offsetMin() const { return anchoredPosition() - sizeDelta_ * pivot_; }

Vector2 RectTransform::offsetMax() const { return anchoredPosition() + sizeDelta_ * (Vector2(1, 1) - pivot_); }

void RectTransform::SetOffsetMin(Vector2 v) {
    SyncFromTransform();
    // Size and position change together so that the opposite corner stays put. With anchored
    // position 10, sizeDelta 100 and pivot 0.5 the offsets are -40 and 60; setting the minimum to
    // -20 gives shift 20, size 80 and position 20, and the maximum is still 60.
    const Vector2 shift = v - (anchoredPosition_ - sizeDelta_ * pivot_);
    Change(sizeDelta_, sizeDelta_ - shift);
    Change(anchoredPosition_, anchoredPosition_ + shift * (Vector2(1, 1) - pivot_));
    WritePosition();
}

void RectTransform::SetOffsetMax(Vector2 v) {
    SyncFromTransform();
    const Vector2 shift = v - (anchoredPosition_ + sizeDelta_ * (Vector2(1, 1) - pivot_));
    Change(sizeDelta_, sizeDelta_ + shift);
    Change(anchoredPosition_, anchoredPosition_ + shift * pivot_);
    WritePosition();
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const int i = axis == Axis::Horizontal ? 0 : 1;
    const float span = ParentRect().size()[i] * (anchorMax_[i] - anchorMin_[i]);
    Vector2 delta = sizeDelta_;
    delta[i] = size - span;
    SetSizeDelta(delta);
}

void RectTransform::GetWorldCorners(Vector3 corners[4]) const {
    const Rect r = rect();
    const Transform& transform = gameObject()->transform();
    corners[0] = transform.TransformPoint({r.xMin(), r.yMin(), 0});
    corners[1] = transform.TransformPoint({r.xMin(), r.yMax(), 0});
    corners[2] = transform.TransformPoint({r.xMax(), r.yMax(), 0});
    corners[3] = transform.TransformPoint({r.xMax(), r.yMin(), 0});
}

Rect RectTransform::WorldRect() const {
    Vector3 corners[4];
    GetWorldCorners(corners);
    Vector2 lo(corners[0]);
    Vector2 hi(corners[0]);
    for (const Vector3& c : corners) {
        lo = glm::min(lo, Vector2(c));
        hi = glm::max(hi, Vector2(c));
    }
    return Rect::MinMax(lo, hi);
}

bool RectTransform::ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint, Vector2& local) {
    // The screen looks down -z onto the UI plane: a ray along z through the point, met
    // with the rectangle's own plane.
    const Matrix4 toLocal = rect.gameObject()->transform().worldToLocalMatrix();
    const Vector4 origin = toLocal * Vector4(screenPoint.x, screenPoint.y, 0, 1);
    // w is 0 for a direction, so the matrix's translation leaves it alone, while the point above
    // has w = 1 and is moved.
    const Vector4 direction = toLocal * Vector4(0, 0, 1, 0);
    if (std::abs(direction.z) < 1e-6f) return false;
    const float t = -origin.z / direction.z;
    local = Vector2(origin.x + t * direction.x, origin.y + t * direction.y);
    return true;
}

bool RectTransform::RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint) {
    Vector2 local;
    // The order matters: local is not set when the conversion fails.
    return ScreenPointToLocalPointInRectangle(rect, screenPoint, local) && rect.rect().Contains(local);
}

void RectTransform::RegisterFields() {
    ComponentRegistry::Register<RectTransform>("RectTransform")
        .Field("anchorMin", &RectTransform::anchorMin_)
        .Field("anchorMax", &RectTransform::anchorMax_)
        .Field("pivot", &RectTransform::pivot_)
        .Field("anchoredPosition", &RectTransform::anchoredPosition_)
        .Field("sizeDelta", &RectTransform::sizeDelta_);
}

}  // namespace engine
