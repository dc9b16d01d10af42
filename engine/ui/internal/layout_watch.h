#pragma once
// Hears when a rectangle's object or an ancestor moves or changes parent, and marks the
// rectangle for the next layout pass: a new parent means a new rectangle to hang from
// (placed again with its whole branch); any other move is placed again alone, since it
// leaves every rectangle as it was and each watched rectangle below hears of it too.

#include "engine/core/game_object.h"
#include "engine/core/internal/placement_watch.h"
#include "engine/ui/rect_transform.h"

namespace engine {

class LayoutWatch final : public PlacementWatcher {
public:
    explicit LayoutWatch(RectTransform& rect) : rect_(rect), parent_(rect.gameObject()->transform().parent()) {}
    void PlacementChanged(PlacementChange) override {
        const Transform* parent = rect_.gameObject()->transform().parent();
        if (parent == parent_) {
            rect_.MarkMoved();
            return;
        }
        parent_ = parent;
        rect_.MarkLayoutDirty();
    }

private:
    RectTransform& rect_;
    const Transform* parent_;
};

}  // namespace engine
