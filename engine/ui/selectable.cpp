/*
 * Works out a control's look from its interactable setting and two pointer flags, and fades the
 * target graphic's tint towards it. The pointer handlers only set flags; Update compares the
 * wanted tint with the current goal every frame and restarts the fade when they differ. SnapTint
 * skips the fade where the look must be right at once.
 */
#include "engine/ui/selectable.h"

#include <algorithm>

#include "engine/core/clone_map.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/ui/canvas_group.h"

namespace engine {
namespace {

// Caps each channel, alpha included: 0.78 with a multiplier of 1.5 would be 1.17 and becomes 1.
Color Scaled(const Color& c, float multiplier) {
    return {std::min(c.r * multiplier, 1.0f), std::min(c.g * multiplier, 1.0f), std::min(c.b * multiplier, 1.0f),
            std::min(c.a * multiplier, 1.0f)};
}

Color Mix(const Color& a, const Color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

}  // namespace

void Selectable::Awake() {
    if (!targetGraphic_) targetGraphic_ = GetComponent<Graphic>();
}

void Selectable::OnEnable() { SnapTint(); }

void Selectable::OnDisable() {
    // Both flags are dropped so that the control does not come back highlighted or pressed from
    // before it was disabled.
    pointerInside_ = false;
    pointerDown_ = false;
    SnapTint();
}

bool Selectable::IsInteractable() const {
    return interactable_ && isActiveAndEnabled() && CanvasGroup::AllowsInteraction(*gameObject());
}

ColorBlock Selectable::colors() const {
    return {normalColor_, highlightedColor_, pressedColor_, disabledColor_, colorMultiplier_, fadeDuration_};
}

// Does not touch the graphic: the next Update sees a changed target tint and fades to it.
void Selectable::SetColors(const ColorBlock& colors) {
    normalColor_ = colors.normalColor;
    highlightedColor_ = colors.highlightedColor;
    pressedColor_ = colors.pressedColor;
    disabledColor_ = colors.disabledColor;
    colorMultiplier_ = colors.colorMultiplier;
    fadeDuration_ = colors.fadeDuration;
}

void Selectable::SetTargetGraphic(Graphic* graphic) {
    targetGraphic_ = graphic;
    SnapTint();
}

SelectionState Selectable::currentSelectionState() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    // Pressed needs the pointer inside as well, so sliding off a held control shows Normal and
    // sliding back shows Pressed again.
    if (pointerDown_ && pointerInside_) return SelectionState::Pressed;
    if (pointerInside_) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

Color Selectable::TargetTint() const {
    switch (currentSelectionState()) {
        case SelectionState::Highlighted: return Scaled(highlightedColor_, colorMultiplier_);
        case SelectionState::Pressed: return Scaled(pressedColor_, colorMultiplier_);
        case SelectionState::Disabled: return Scaled(disabledColor_, colorMultiplier_);
        case SelectionState::Normal: break;
    }
    return Scaled(normalColor_, colorMultiplier_);
}

void Selectable::SnapTint() {
    fadeFrom_ = fadeTo_ = TargetTint();
    // Marks the fade as finished, so the next Update stays at fadeTo_.
    fadeTime_ = fadeDuration_;
    if (Graphic* graphic = targetGraphic_.Get()) graphic->SetTint(fadeTo_);
}

void Selectable::Update() {
    const Color target = TargetTint();
    if (!(target == fadeTo_)) {
        Graphic* graphic = targetGraphic_.Get();
        // Starting from the tint now shown lets a fade interrupted halfway turn without a jump.
        fadeFrom_ = graphic ? graphic->tint() : fadeTo_;
        fadeTo_ = target;
        fadeTime_ = 0;
    }
    fadeTime_ += Time::unscaledDeltaTime();
    // A zero duration goes straight to the end and avoids the division. With 0.1 seconds, 0.05
    // elapsed gives 0.5.
    const float t = fadeDuration_ > 0 ? std::min(fadeTime_ / fadeDuration_, 1.0f) : 1.0f;
    if (Graphic* graphic = targetGraphic_.Get()) graphic->SetTint(Mix(fadeFrom_, fadeTo_, t));
}

void Selectable::RemapReferences(const CloneMap& map) { map.Remap(targetGraphic_); }

void Selectable::OnPointerDown(PointerEventData& /*event*/) {
    if (IsInteractable()) pointerDown_ = true;
}

// Clears the flag without asking IsInteractable, so a control disabled during a press is still let
// go.
void Selectable::OnPointerUp(PointerEventData& /*event*/) { pointerDown_ = false; }

void Selectable::OnPointerEnter(PointerEventData& /*event*/) { pointerInside_ = true; }

void Selectable::OnPointerExit(PointerEventData& /*event*/) { pointerInside_ = false; }

}  // namespace engine
