/*
 * Keeps the canvases of one engine, lays them out, and walks their object trees for two purposes:
 * building draw lists and finding the graphic under a point. At frame start the hook lays out and
 * then routes the pointers, so hit tests made while routing see this frame's rectangles. Drawing
 * and hit testing share one walk, Visit, so both get the same clipping and order; Raycast reads
 * that order backwards to meet the topmost graphic first. The root list, draw lists and target
 * list are buffers reused from call to call, so a returned reference shows new contents after the
 * next refill.
 */
#include "engine/ui/ui_system.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/errors.h"
#include "engine/core/game_object.h"
#include "engine/core/internal/per_engine.h"
#include "engine/core/internal/placement_watch.h"
#include "engine/input/input.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/internal/layout_watch.h"
#include "engine/ui/rect_transform.h"

namespace engine {
namespace {

// Passed by value down the tree: a group or mask changes the copy for its own subtree and leaves
// siblings as they were. The clip means something only while clipped is true.
struct VisitState {
    float alpha = 1;
    bool clipped = false;
    Rect clip;
    bool raycasts = true;
};

// Walks a canvas's tree in drawing order (parents before children, siblings in order),
// carrying what canvas groups and masks impose on each graphic.
template <class OnGraphic>
void Visit(const Transform& transform, VisitState state, const OnGraphic& onGraphic) {
    const GameObject& object = *transform.gameObject();
    if (!object.activeInHierarchy()) return;
    object.ForEachComponent<CanvasGroup>([&state](const CanvasGroup& group) {
        if (!group.isActiveAndEnabled()) return;
        // Group alphas multiply on the way down: 0.5 inside 0.5 gives 0.25, while a group that
        // ignores its parents restarts at its own 0.5.
        state.alpha = group.ignoreParentGroups() ? group.alpha() : state.alpha * group.alpha();
        state.raycasts = group.ignoreParentGroups() ? group.blocksRaycasts() : state.raycasts && group.blocksRaycasts();
    });
    const RectMask2D* mask = object.GetComponent<RectMask2D>();
    const RectTransform* rect = object.GetComponent<RectTransform>();
    if (mask && mask->isActiveAndEnabled() && rect) {
        const Rect area = rect->WorldRect();
        // The first mask sets the clip, and nested ones narrow it. This runs before the graphics
        // below, so a mask also clips graphics on its own object.
        state.clip = state.clipped ? state.clip.Intersect(area) : area;
        state.clipped = true;
    }
    object.ForEachComponent<Graphic>([&](Graphic& graphic) {
        if (graphic.isActiveAndEnabled()) onGraphic(graphic, state);
    });
    for (int i = 0; i < transform.childCount(); ++i) Visit(*transform.GetChild(i), state, onGraphic);
}

}  // namespace

UiSystem& UiSystem::Install(Engine& engine) {
    // Returning here keeps a second call from adding another frame hook, which would lay out and
    // route twice a frame.
    if (auto installed = PerEngine<UiSystem>::Find(engine)) return *installed;
    InputState& input = Input::Install(engine);
    auto system = std::make_shared<UiSystem>();
    PerEngine<UiSystem>::Bind(engine, system);
    // The hook shares ownership of the system but holds the input by reference, so the input state
    // has to live as long as the hook.
    engine.AddFrameStartHook([system, &input] {
        system->LayOut();
        system->router_.Process(input, *system);
    });
    // Draw lists are built by whoever draws (the renderer's UI pass at the window's
    // size): a headless run without a picture never builds them.
    return *system;
}

UiSystem& UiSystem::Current() {
    UiSystem* system = PerEngine<UiSystem>::Get();
    if (!system) throw NullReferenceException("The UI is not installed on the running engine.");
    return *system;
}

std::shared_ptr<UiSystem> UiSystem::Find() { return PerEngine<UiSystem>::Find(); }

void UiSystem::SetScreenSize(Vector2 size) {
    // Negated comparisons also turn away NaN, which a plain <= 0 test would let through.
    if (!(size.x > 0) || !(size.y > 0)) {
        throw std::invalid_argument("size: the screen needs positive sides, got " + std::to_string(size.x) + "x" +
                                    std::to_string(size.y));
    }
    screen_ = size;
}

void UiSystem::AddCanvas(Canvas& canvas) {
    for (const Ref<Canvas>& known : canvases_) {
        // A canvas added twice keeps its first place, which decides the order among equal sorting
        // orders.
        if (known == &canvas) return;
    }
    canvases_.emplace_back(&canvas);
}

void UiSystem::RemoveCanvas(Canvas& canvas) {
    // Entries whose canvas is already gone are swept out along the way.
    std::erase_if(canvases_, [&canvas](const Ref<Canvas>& known) { return !known || known == &canvas; });
}

const std::vector<Canvas*>& UiSystem::RootCanvases() const {
    roots_.clear();
    for (const Ref<Canvas>& canvas : canvases_) {
        if (canvas && canvas->isActiveAndEnabled() && canvas->isRootCanvas()) roots_.push_back(canvas.Get());
    }
    // A stable insertion sort: a handful of canvases, mostly in order already, and no
    // buffer to allocate as std::stable_sort would every frame.
    for (size_t i = 1; i < roots_.size(); ++i) {
        Canvas* canvas = roots_[i];
        size_t at = i;
        // The strict comparison keeps equals in list order: for 0, 5, 5, 2 the 2 moves past both
        // fives, which stay as they were.
        for (; at > 0 && canvas->sortingOrder() < roots_[at - 1]->sortingOrder(); --at) roots_[at] = roots_[at - 1];
        roots_[at] = canvas;
    }
    return roots_;
}

void UiSystem::LayOut() {
    LayoutWatch::Settle();
    for (Canvas* canvas : RootCanvases()) canvas->LayOut(screen_);
    // Moves from here on are heard (and listed) again, even those the pass itself made.
    PlacementWatch::NewRound();
}

const std::vector<CanvasDrawList>& UiSystem::BuildDrawLists() {
    LayOut();
    const std::vector<Canvas*>& roots = RootCanvases();
    lists_.resize(roots.size());
    for (size_t i = 0; i < roots.size(); ++i) {
        CanvasDrawList& list = lists_[i];
        // Slots are matched to canvases by position, and that can shift between frames, so the
        // contents, canvas and order are all set anew.
        list.Clear();
        list.canvas = roots[i];
        list.sortingOrder = roots[i]->sortingOrder();
        const float pixelScale = roots[i]->scaleFactor();
        Visit(roots[i]->gameObject()->transform(), VisitState{},
              [&list, pixelScale](const Graphic& graphic, const VisitState& state) {
                  const RectTransform* rect = graphic.rectTransform();
                  if (!rect || state.alpha <= 0) return;
                  // Only the alpha is scaled: a tint alpha of 0.8 under a group alpha of 0.5 draws
                  // at 0.4.
                  const Color tint = graphic.tint() * Color{1, 1, 1, state.alpha};
                  UiGeometry geometry(list, graphic.gameObject()->transform().localToWorldMatrix(), tint, pixelScale,
                                      state.clipped, state.clip);
                  graphic.Populate(geometry, rect->rect());
              });
    }
    return lists_;
}

Graphic* UiSystem::Raycast(Vector2 screenPoint) {
    // Copied rather than referenced, so a refill of roots_ during the search cannot invalidate the
    // iterators.
    const std::vector<Canvas*> roots = RootCanvases();
    for (auto canvas = roots.rbegin(); canvas != roots.rend(); ++canvas) {
        targets_.clear();
        Visit((*canvas)->gameObject()->transform(), VisitState{}, [this](Graphic& graphic, const VisitState& state) {
            // Alpha plays no part here: a graphic faded to zero is not drawn but can still be hit.
            if (graphic.raycastTarget() && state.raycasts) targets_.push_back({&graphic, state.clipped, state.clip});
        });
        for (auto target = targets_.rbegin(); target != targets_.rend(); ++target) {
            // A miss moves on to the graphic beneath, and after the last target to the canvas
            // beneath.
            if (target->clipped && !target->clip.Contains(screenPoint)) continue;
            const RectTransform* rect = target->graphic->rectTransform();
            Vector2 local;
            if (!rect || !RectTransform::ScreenPointToLocalPointInRectangle(*rect, screenPoint, local)) continue;
            if (target->graphic->HitTest(local, rect->rect())) return target->graphic;
        }
    }
    return nullptr;
}

}  // namespace engine
