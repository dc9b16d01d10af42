#pragma once
// Hears when a rectangle's object or an ancestor moves or changes parent, and marks the
// rectangle for the next layout pass.

#include "engine/core/internal/placement_watch.h"
#include "engine/ui/rect_transform.h"

namespace engine {

class LayoutWatch final : public PlacementWatcher {
public:
    explicit LayoutWatch(RectTransform& rect) : rect_(rect) {}
    void PlacementChanged(PlacementChange) override { rect_.MarkLayoutDirty(); }

private:
    RectTransform& rect_;
};

}  // namespace engine
