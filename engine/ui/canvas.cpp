/*
 * Fits a root canvas to the screen and places the rectangles below it that need it. LayOut sets
 * the root's scale, size and position from the screen size, with the scale taken from
 * ScaleFactorFor, and hands its rectangle to LayOutChildren, which goes down parents first. Layout
 * marks on the RectTransforms decide how far that walk goes, so an unchanged tree ends at the
 * root. The point conversions use the transform LayOut has set, so they hold for the last screen
 * laid out.
 */
#include "engine/ui/canvas.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/core/engine.h"
#include "engine/templates/component_registry.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"

namespace engine {
namespace {

// Places the children that changed, or all of them when their parent's rectangle may have
// changed, and walks down only into branches holding a change.
void LayOutChildren(const Transform& parent, const Rect& parentRect, bool parentResized) {
    // A clean child with a change deeper down is entered with resized false, so its clean children
    // are skipped; a re-placed child passes true and the rectangles below it are placed again.
    for (int i = 0; i < parent.childCount(); ++i) {
        const Transform* child = parent.GetChild(i);
        RectTransform* rect = child->gameObject()->GetComponent<RectTransform>();
        // A child without a RectTransform ends the walk on its branch, whatever lies below it.
        if (!rect) continue;
        const bool resized = parentResized || rect->layoutDirty();
        if (!resized && !rect->holdsDirtyLayout()) continue;
        if (resized) rect->ApplyLayout(parentRect);
        rect->ClearLayoutMarks();
        LayOutChildren(*child, rect->RectIn(parentRect), resized);
    }
}

}  // namespace

void Canvas::Awake() {
    // Without a RectTransform LayOut returns early and size() gives zero, so one is added when
    // missing.
    if (!GetComponent<RectTransform>()) gameObject()->AddComponent<RectTransform>();
}

void Canvas::OnEnable() { UiSystem::Install(Engine::Current()).AddCanvas(*this); }

void Canvas::OnDisable() {
    if (auto system = UiSystem::Find()) system->RemoveCanvas(*this);
}

void Canvas::SetReferenceResolution(Vector2 resolution) {
    // Written as a negated test so that NaN is refused too; ScaleFactorFor divides by both sides.
    if (!(resolution.x > 0) || !(resolution.y > 0)) {
        throw std::invalid_argument("resolution: the reference resolution needs positive sides, got " +
                                    std::to_string(resolution.x) + "x" + std::to_string(resolution.y));
    }
    referenceResolution_ = resolution;
}

void Canvas::SetMatchWidthOrHeight(float match) { match_ = std::clamp(match, 0.0f, 1.0f); }

void Canvas::SetConstantScaleFactor(float factor) {
    if (!(factor > 0)) throw std::invalid_argument("factor: the scale factor must be positive");
    constantScaleFactor_ = factor;
}

float Canvas::ScaleFactorFor(Vector2 screenSize) const {
    if (scaleMode_ == ScaleMode::ConstantPixelSize) return constantScaleFactor_;
    if (!(screenSize.x > 0) || !(screenSize.y > 0)) return 1;
    // Blending in log space keeps a screen twice as wide and half as tall at scale 1
    // when width and height count equally.
    const float logWidth = std::log2(screenSize.x / referenceResolution_.x);
    const float logHeight = std::log2(screenSize.y / referenceResolution_.y);
    // The registered field reaches match_ without the setter's clamp, so it is clamped again here.
    const float match = std::clamp(match_, 0.0f, 1.0f);
    // Against 360x640, a 720x640 screen gives logs 1 and 0: scale 2 at match 0, 1 at match 1 and
    // about 1.41 at match 0.5.
    return std::exp2(logWidth + (logHeight - logWidth) * match);
}

Vector2 Canvas::size() const {
    const RectTransform* rect = GetComponent<RectTransform>();
    return rect ? rect->rect().size() : Vector2(0, 0);
}

bool Canvas::isRootCanvas() const { return RootOf(*gameObject()) == this; }

Canvas* Canvas::RootOf(const GameObject& object) {
    // Each canvas met on the way up replaces the one before, so the one left at the end is the
    // outermost.
    Canvas* root = nullptr;
    for (const Transform* t = &object.transform(); t; t = t->parent()) {
        if (Canvas* canvas = t->gameObject()->GetComponent<Canvas>()) root = canvas;
    }
    return root;
}

Vector2 Canvas::ScreenToCanvas(Vector2 screenPoint) const {
    // At 720x1280 and scale 2 the canvas's centre stands at pixel (360, 640), so pixel (720, 1280)
    // becomes (180, 320).
    const Vector3 local = gameObject()->transform().InverseTransformPoint({screenPoint.x, screenPoint.y, 0});
    return {local.x, local.y};
}

Vector2 Canvas::CanvasToScreen(Vector2 canvasPoint) const {
    const Vector3 screen = gameObject()->transform().TransformPoint({canvasPoint.x, canvasPoint.y, 0});
    return {screen.x, screen.y};
}

void Canvas::LayOut(Vector2 screenSize) {
    RectTransform* rect = GetComponent<RectTransform>();
    if (!rect) return;
    if (isRootCanvas()) {
        // A 720x1280 screen against 360x640 gives scale 2, a size of 360x640 units and a position
        // of (360, 640) pixels. With both anchors at one point, sizeDelta is the full size.
        scaleFactor_ = ScaleFactorFor(screenSize);
        Transform& transform = gameObject()->transform();
        // Set only when different, so that a layout of an unchanged screen moves nothing.
        if (transform.localRotation() != kIdentityRotation) transform.SetLocalRotation(kIdentityRotation);
        const Vector3 scale{scaleFactor_, scaleFactor_, scaleFactor_};
        if (transform.localScale() != scale) transform.SetLocalScale(scale);
        // Each setter re-places the rectangle even for its current value; an unchanged
        // screen needs none of them.
        if (rect->anchorMin() != Vector2(0, 0)) rect->SetAnchorMin({0, 0});
        if (rect->anchorMax() != Vector2(0, 0)) rect->SetAnchorMax({0, 0});
        if (rect->pivot() != Vector2(0.5f, 0.5f)) rect->SetPivot({0.5f, 0.5f});
        if (rect->sizeDelta() != screenSize / scaleFactor_) rect->SetSizeDelta(screenSize / scaleFactor_);
        if (rect->anchoredPosition() != screenSize * 0.5f) rect->SetAnchoredPosition(screenSize * 0.5f);
    }
    // The root places itself through the setters above; only its size reaches below.
    const bool resized = rect->layoutDirty();
    if (!resized && !rect->holdsDirtyLayout()) return;
    rect->ClearLayoutMarks();
    LayOutChildren(gameObject()->transform(), rect->rect(), resized);
}

// The name scaleFactor stands for constantScaleFactor_, the authored value; scaleFactor_ is worked
// out in LayOut and is not registered.
void Canvas::RegisterFields() {
    ComponentRegistry::RegisterEnum<RenderMode>(
        {{"ScreenSpaceOverlay", RenderMode::ScreenSpaceOverlay}, {"ScreenSpaceCamera", RenderMode::ScreenSpaceCamera}});
    ComponentRegistry::RegisterEnum<ScaleMode>(
        {{"ConstantPixelSize", ScaleMode::ConstantPixelSize}, {"ScaleWithScreenSize", ScaleMode::ScaleWithScreenSize}});
    ComponentRegistry::Register<Canvas>("Canvas")
        .Field("renderMode", &Canvas::renderMode_)
        .Field("worldCamera", &Canvas::worldCamera_)
        .Field("planeDistance", &Canvas::planeDistance_)
        .Field("sortingOrder", &Canvas::sortingOrder_)
        .Field("uiScaleMode", &Canvas::scaleMode_)
        .Field("referenceResolution", &Canvas::referenceResolution_)
        .Field("matchWidthOrHeight", &Canvas::match_)
        .Field("scaleFactor", &Canvas::constantScaleFactor_);
}

}  // namespace engine
