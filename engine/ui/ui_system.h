#pragma once
// The UI of one engine: its canvases, the screen they fit, the pointer routing and the
// draw lists. Installed on an engine by the first canvas that is enabled (or by
// UiSystem::Install). Each frame, at frame start (after input), every canvas lays out what changed
// and the pointers are routed; at render time the canvases are laid out again and their
// draw lists built, in ascending sorting order.

#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/draw_list.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer_router.h"

namespace engine {

class Engine;

class UiSystem {
public:
    // The engine's UI, made on the first call (installing input too); later calls return it.
    static UiSystem& Install(Engine& engine);
    // NullReferenceException when the running engine has no UI.
    static UiSystem& Current();
    static std::shared_ptr<UiSystem> Find();

    // The window's size in pixels; std::invalid_argument unless both sides are positive.
    void SetScreenSize(Vector2 size);
    Vector2 screenSize() const { return screen_; }

    void AddCanvas(Canvas& canvas);
    void RemoveCanvas(Canvas& canvas);
    // The enabled root canvases in drawing order: ascending sorting order, and among
    // equal orders the one enabled first is drawn first. The list is the system's own,
    // refilled by the next call.
    const std::vector<Canvas*>& RootCanvases() const;

    // Fits every root canvas to the screen and lays out its rectangles.
    void LayOut();
    // Lays out, then builds one draw list per root canvas.
    const std::vector<CanvasDrawList>& BuildDrawLists();
    const std::vector<CanvasDrawList>& drawLists() const { return lists_; }

    // The topmost raycast target under a screen point whose canvas groups let pointer
    // input through, or null. Uses the current layout.
    Graphic* Raycast(Vector2 screenPoint);

    PointerRouter& pointers() { return router_; }

private:
    std::vector<Ref<Canvas>> canvases_;
    // Kept between calls, so the per-frame look-up allocates nothing.
    mutable std::vector<Canvas*> roots_;
    Vector2 screen_{360, 640};
    std::vector<CanvasDrawList> lists_;
    struct Target {
        Graphic* graphic;
        bool clipped;
        Rect clip;
    };
    std::vector<Target> targets_;
    PointerRouter router_;
};

}  // namespace engine
