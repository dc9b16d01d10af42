#pragma once
// Hears when a rectangle's object or an ancestor moves or changes parent. A move changes
// no rectangle, so a heard rectangle is only listed; the next layout pass (Settle) looks
// at each listed one once: a new parent means a new rectangle to hang from (marked, so
// it is placed again with its whole branch), and a local position written straight into
// the Transform becomes its anchored position then. A rectangle is listed once a pass,
// however often it is heard, and the walk of the tree visits only what changed size.

#include <algorithm>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/internal/placement_watch.h"
#include "engine/ui/rect_transform.h"

namespace engine {

class LayoutWatch final : public PlacementWatcher {
public:
    explicit LayoutWatch(RectTransform& rect) : rect_(rect), parent_(rect.gameObject()->transform().parent()) {}
    LayoutWatch(const LayoutWatch&) = delete;
    LayoutWatch& operator=(const LayoutWatch&) = delete;
    ~LayoutWatch() {
        if (listed_) std::erase(heard_, this);
    }

    void PlacementChanged(PlacementChange) override {
        if (listed_) return;
        listed_ = true;
        heard_.push_back(this);
    }

    // Settles every rectangle heard since the last call. Watching is done on the main
    // thread, like the placement watch itself.
    static void Settle() {
        // Settling moves rectangles, which may list more: they are settled in this call.
        for (size_t i = 0; i < heard_.size(); ++i) {
            LayoutWatch& watch = *heard_[i];
            watch.listed_ = false;
            watch.SettleOne();
        }
        heard_.clear();
    }

private:
    void SettleOne() {
        const Transform* parent = rect_.gameObject()->transform().parent();
        if (parent != parent_) {
            parent_ = parent;
            rect_.MarkLayoutDirty();
        } else {
            rect_.SettleDirectMove();
        }
    }

    RectTransform& rect_;
    const Transform* parent_;
    bool listed_ = false;

    static inline std::vector<LayoutWatch*> heard_;
};

}  // namespace engine
