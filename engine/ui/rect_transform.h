#pragma once
// The rectangle of a UI object, beside its Transform. The rectangle hangs from anchors
// (fractions of the parent's rectangle), is placed by an anchored position (from the
// anchor reference point to the pivot) and sized by sizeDelta (what it adds to the
// anchors' span): anchors apart stretch it with the parent. It writes the Transform's
// local position from these, so world, screen and canvas conversions are plain
// Transform maths; a local position that game code writes directly is read back as an
// anchored position. Under a canvas, world space is screen pixels (origin bottom-left).

#include <memory>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/rect.h"

namespace engine {

class LayoutWatch;

class RectTransform : public Component {
public:
    RectTransform();
    // A copy (Instantiate) takes the values and watches its own Transform once awake.
    RectTransform(const RectTransform& other);
    RectTransform& operator=(const RectTransform&) = delete;
    ~RectTransform() override;
    static void RegisterFields();

    enum class Axis { Horizontal, Vertical };

    const Vector2& anchorMin() const { return anchorMin_; }
    void SetAnchorMin(Vector2 v);
    const Vector2& anchorMax() const { return anchorMax_; }
    void SetAnchorMax(Vector2 v);
    const Vector2& pivot() const { return pivot_; }
    // Moves the rectangle around its pivot's new place, as a layout tool does: the
    // anchored position stays, so the rectangle shifts.
    void SetPivot(Vector2 v);
    Vector2 anchoredPosition() const;
    void SetAnchoredPosition(Vector2 v);
    Vector3 anchoredPosition3D() const;
    void SetAnchoredPosition3D(Vector3 v);
    const Vector2& sizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vector2 v);
    // The lower-left and upper-right corners relative to their anchors.
    Vector2 offsetMin() const;
    void SetOffsetMin(Vector2 v);
    Vector2 offsetMax() const;
    void SetOffsetMax(Vector2 v);
    // Sets the size along one axis, keeping the anchors.
    void SetSizeWithCurrentAnchors(Axis axis, float size);

    // The rectangle in this object's local space: its lower-left corner relative to the
    // pivot, and its size.
    Rect rect() const;
    // The same rectangle for a parent rectangle the caller already knows (the layout
    // pass), without walking up the hierarchy.
    Rect RectIn(const Rect& parentRect) const;
    // The parent's RectTransform, or null for the root of a UI tree.
    RectTransform* parentRectTransform() const;

    // The corners in world space (screen pixels under a canvas): bottom-left, top-left,
    // top-right, bottom-right.
    void GetWorldCorners(Vector3 corners[4]) const;
    // The smallest screen-aligned rectangle holding the world corners.
    Rect WorldRect() const;

    // Where a screen point falls in rect's local space (on its plane); false when the
    // rectangle is seen edge-on.
    static bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint, Vector2& local);
    static bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint);

    // The layout pass: places this rectangle in its parent's rectangle.
    void ApplyLayout(const Rect& parentRect);

    // Layout marks: a rectangle whose size, anchors or pivot changed, that changed parent
    // or was made, is placed again with everything below it by the next layout pass; its
    // ancestors are marked as holding a changed rectangle, so the pass walks down to it
    // and skips every branch where nothing changed. A move changes no rectangle and marks
    // nothing (see LayoutWatch).
    void MarkLayoutDirty();
    bool layoutDirty() const { return layoutDirty_; }
    bool holdsDirtyLayout() const { return holdsDirtyLayout_; }
    void ClearLayoutMarks() { layoutDirty_ = holdsDirtyLayout_ = false; }
    // For the layout pass, of a rectangle heard moving since the last pass: a local
    // position written straight into the Transform becomes the anchored position against
    // the parent's rectangle as it is now, as if the whole branch had been placed.
    void SettleDirectMove();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // The reference point the anchored position starts from, in the parent's space.
    Vector2 AnchorReference(const Rect& parentRect) const;
    Rect ParentRect() const;
    // A local position written by someone else becomes the anchored position.
    void SyncFromTransform() const;
    void SyncFromTransform(const Rect& parentRect) const;
    void WritePosition(const Rect& parentRect);
    void WritePosition() { WritePosition(ParentRect()); }
    // Marks the rectangle when a setter changed one of its values.
    template <class T>
    void Change(T& field, const T& value) {
        if (field == value) return;
        field = value;
        MarkLayoutDirty();
    }

    // Watches the Transform from Awake on.
    std::unique_ptr<LayoutWatch> watch_;
    bool layoutDirty_ = true;
    bool holdsDirtyLayout_ = false;

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    mutable Vector2 anchoredPosition_{0, 0};
    Vector2 sizeDelta_{100, 100};
    mutable Vector3 written_{0, 0, 0};
    mutable bool hasWritten_ = false;
};

}  // namespace engine
