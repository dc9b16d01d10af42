#pragma once
// A canvas: the root of a UI tree drawn over the 3D view. Its rectangle is the screen
// measured in canvas units: with ScaleWithScreenSize the screen is scaled against a
// reference resolution (360x640 by default), matching its width, its height or a blend
// of the two (matchWidthOrHeight 0..1), so layouts keep their shape on any window and
// are drawn at the window's own pixel density. Canvases are drawn in ascending sorting
// order (the highest on top); a canvas with a camera stands at planeDistance in front of
// it for the 3D renderer, and its draw list is in screen pixels like any other.

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"

namespace engine {

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera };
enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

class Canvas : public Component {
public:
    static void RegisterFields();

    RenderMode renderMode() const { return renderMode_; }
    void SetRenderMode(RenderMode mode) { renderMode_ = mode; }
    // The camera of a ScreenSpaceCamera canvas (an object holding a camera), or null.
    GameObject* worldCamera() const { return worldCamera_.Get(); }
    void SetWorldCamera(GameObject* camera) { worldCamera_ = camera; }
    float planeDistance() const { return planeDistance_; }
    void SetPlaneDistance(float distance) { planeDistance_ = distance; }
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }

    ScaleMode uiScaleMode() const { return scaleMode_; }
    void SetUiScaleMode(ScaleMode mode) { scaleMode_ = mode; }
    const Vector2& referenceResolution() const { return referenceResolution_; }
    // std::invalid_argument unless both sides are positive.
    void SetReferenceResolution(Vector2 resolution);
    float matchWidthOrHeight() const { return match_; }
    void SetMatchWidthOrHeight(float match);  // clamped to 0..1
    // The scale a ConstantPixelSize canvas uses; std::invalid_argument unless positive.
    void SetConstantScaleFactor(float factor);

    // Screen pixels per canvas unit for a screen of this size.
    float ScaleFactorFor(Vector2 screenSize) const;
    // As last laid out.
    float scaleFactor() const { return scaleFactor_; }
    // The canvas's size in canvas units, as last laid out.
    Vector2 size() const;

    bool isRootCanvas() const;
    // The outermost canvas above (or on) object, or null.
    static Canvas* RootOf(const GameObject& object);

    // Canvas units are measured from the canvas's centre; screen pixels from the
    // bottom-left corner.
    Vector2 ScreenToCanvas(Vector2 screenPoint) const;
    Vector2 CanvasToScreen(Vector2 canvasPoint) const;

    // Fits the canvas to the screen: its rectangle, scale and place; then lays out every
    // rectangle under it, parents first.
    void LayOut(Vector2 screenSize);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
    Ref<GameObject> worldCamera_;
    float planeDistance_ = 100;
    int sortingOrder_ = 0;
    ScaleMode scaleMode_ = ScaleMode::ScaleWithScreenSize;
    Vector2 referenceResolution_{360, 640};
    float match_ = 0;
    float constantScaleFactor_ = 1;
    float scaleFactor_ = 1;
};

}  // namespace engine
