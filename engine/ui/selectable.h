#pragma once
// The base of the interactive controls (buttons, toggles, sliders, drop-downs): whether
// it is interactable (itself and through its canvas groups), the graphic it tints, and
// the colour transition between its normal, highlighted (pointer over it), pressed and
// disabled looks, faded over fadeDuration seconds of real time.

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer_events.h"

namespace engine {

struct ColorBlock {
    Color normalColor{1, 1, 1, 1};
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    float colorMultiplier = 1;
    float fadeDuration = 0.1f;
};

enum class SelectionState { Normal, Highlighted, Pressed, Disabled };

template <class T>
class ComponentRegistration;

class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
public:
    bool interactable() const { return interactable_; }
    void SetInteractable(bool value) { interactable_ = value; }
    // Interactable itself, live, and allowed by every canvas group above.
    bool IsInteractable() const;

    Graphic* targetGraphic() const { return targetGraphic_.Get(); }
    void SetTargetGraphic(Graphic* graphic);
    ColorBlock colors() const;
    void SetColors(const ColorBlock& colors);

    SelectionState currentSelectionState() const;
    bool isPointerInside() const { return pointerInside_; }
    bool isPointerDown() const { return pointerDown_; }

    void OnPointerDown(PointerEventData& event) override;
    void OnPointerUp(PointerEventData& event) override;
    void OnPointerEnter(PointerEventData& event) override;
    void OnPointerExit(PointerEventData& event) override;

    void RemapReferences(const CloneMap& map) override;

    // The fields every control type has in templates.
    template <class T>
    static ComponentRegistration<T>& RegisterSharedFields(ComponentRegistration<T>& registration) {
        return registration.Field("interactable", &Selectable::interactable_)
            .Field("targetGraphic", &Selectable::targetGraphic_)
            .Field("normalColor", &Selectable::normalColor_)
            .Field("highlightedColor", &Selectable::highlightedColor_)
            .Field("pressedColor", &Selectable::pressedColor_)
            .Field("disabledColor", &Selectable::disabledColor_)
            .Field("colorMultiplier", &Selectable::colorMultiplier_)
            .Field("fadeDuration", &Selectable::fadeDuration_);
    }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    bool interactable_ = true;
    Ref<Graphic> targetGraphic_;
    // The colour block, one field each so templates can set them.
    Color normalColor_ = ColorBlock{}.normalColor;
    Color highlightedColor_ = ColorBlock{}.highlightedColor;
    Color pressedColor_ = ColorBlock{}.pressedColor;
    Color disabledColor_ = ColorBlock{}.disabledColor;
    float colorMultiplier_ = ColorBlock{}.colorMultiplier;
    float fadeDuration_ = ColorBlock{}.fadeDuration;

private:
    Color TargetTint() const;
    void SnapTint();

    bool pointerInside_ = false;
    bool pointerDown_ = false;
    Color fadeFrom_;
    Color fadeTo_;
    float fadeTime_ = 0;
};

}  // namespace engine
