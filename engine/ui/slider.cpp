/*
 * Keeps a number inside a range and shows it through the anchors of a fill and a handle rectangle.
 * Changes to the value or its limits go through Set, which constrains, updates the anchors and
 * then notifies if asked. Presses and drags are turned into a fraction of the track by
 * FollowPointer and reach Set through SetNormalizedValue, so pointer and code changes obey the
 * same rules.
 */
#include "engine/ui/slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/clone_map.h"
#include "engine/core/game_object.h"
#include "engine/templates/component_registry.h"

namespace engine {

void Slider::OnEnable() {
    Selectable::OnEnable();
    // The stored value may not have passed through Set yet, so it is constrained here, without
    // raising onValueChanged.
    value_ = Constrained(value_);
    UpdateVisuals();
}

int Slider::Axis() const {
    return direction_ == SliderDirection::LeftToRight || direction_ == SliderDirection::RightToLeft ? 0 : 1;
}

bool Slider::Reversed() const {
    return direction_ == SliderDirection::RightToLeft || direction_ == SliderDirection::TopToBottom;
}

float Slider::Constrained(float value) const {
    // std::clamp needs its low bound first, so the limits are ordered here; minValue 10 with
    // maxValue 0 still clamps to 0..10.
    float v = std::clamp(value, std::min(minValue_, maxValue_), std::max(minValue_, maxValue_));
    if (wholeNumbers_) v = std::round(v);
    return v;
}

float Slider::value() const { return Constrained(value_); }

void Slider::Set(float value, bool notify) {
    const float previous = value_;
    value_ = Constrained(value);
    UpdateVisuals();
    // Raised last, so listeners see the new value and anchors. A request that constrains to the
    // stored value raises nothing.
    if (notify && value_ != previous) onValueChanged.Raise(value_);
}

void Slider::SetValue(float value) { Set(value, true); }
void Slider::SetValueWithoutNotify(float value) { Set(value, false); }

void Slider::SetMinValue(float value) {
    minValue_ = value;
    Set(value_, true);
}

void Slider::SetMaxValue(float value) {
    maxValue_ = value;
    Set(value_, true);
}

void Slider::SetWholeNumbers(bool whole) {
    wholeNumbers_ = whole;
    Set(value_, true);
}

void Slider::SetDirection(SliderDirection direction) {
    direction_ = direction;
    UpdateVisuals();
}

float Slider::normalizedValue() const {
    // An empty range would divide by zero. A reversed one works: with min 10, max 0 and value 2,
    // (2 - 10) / (0 - 10) gives 0.8.
    if (minValue_ == maxValue_) return 0;
    return std::clamp((value() - minValue_) / (maxValue_ - minValue_), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float fraction) {
    SetValue(minValue_ + (maxValue_ - minValue_) * std::clamp(fraction, 0.0f, 1.0f));
}

void Slider::SetFillRect(RectTransform* rect) {
    fillRect_ = rect;
    UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* rect) {
    handleRect_ = rect;
    UpdateVisuals();
}

void Slider::UpdateVisuals() {
    const int axis = Axis();
    const float n = normalizedValue();
    if (RectTransform* fill = fillRect_.Get()) {
        Vector2 lo = fill->anchorMin();
        Vector2 hi = fill->anchorMax();
        // Only the sliding axis is written; the anchors across it stay as they were. At n = 0.25
        // the fill spans 0..0.25, or 0.75..1 when reversed, and the handle sits at 0.25 or 0.75.
        lo[axis] = Reversed() ? 1 - n : 0;
        hi[axis] = Reversed() ? 1 : n;
        fill->SetAnchorMin(lo);
        fill->SetAnchorMax(hi);
    }
    if (RectTransform* handle = handleRect_.Get()) {
        Vector2 lo = handle->anchorMin();
        Vector2 hi = handle->anchorMax();
        lo[axis] = hi[axis] = Reversed() ? 1 - n : n;
        handle->SetAnchorMin(lo);
        handle->SetAnchorMax(hi);
    }
}

void Slider::OnInitializePotentialDrag(PointerEventData& event) { event.useDragThreshold = false; }

void Slider::OnPointerDown(PointerEventData& event) {
    if (!IsInteractable()) return;
    Selectable::OnPointerDown(event);
    // Cleared on each accepted press, or the grip of an earlier one would offset a press on the
    // track.
    grip_ = {0, 0};
    RectTransform* handle = handleRect_.Get();
    Vector2 local;
    if (handle && RectTransform::RectangleContainsScreenPoint(*handle, event.position) &&
        RectTransform::ScreenPointToLocalPointInRectangle(*handle, event.position, local)) {
        grip_ = local;
    } else {
        FollowPointer(event);
    }
}

void Slider::OnDrag(PointerEventData& event) {
    if (IsInteractable()) FollowPointer(event);
}

void Slider::FollowPointer(const PointerEventData& event) {
    // The handle moves within its parent (the slide area); without a handle the fill's
    // parent is the track.
    RectTransform* moved = handleRect_ ? handleRect_.Get() : fillRect_.Get();
    RectTransform* track = moved ? moved->parentRectTransform() : nullptr;
    if (!track) return;
    Vector2 local;
    if (!RectTransform::ScreenPointToLocalPointInRectangle(*track, event.position, local)) return;
    const Rect area = track->rect();
    const int axis = Axis();
    if (area.size()[axis] <= 0) return;
    // Taking off the grip makes the handle's pivot, not the pointer, set the value. On a track 200
    // wide starting at -100, a pointer at 50 holding the handle 10 from its pivot gives (50 - 10 +
    // 100) / 200 = 0.7, or 0.3 when reversed.
    const float fraction = std::clamp((local[axis] - grip_[axis] - area.min()[axis]) / area.size()[axis], 0.0f, 1.0f);
    SetNormalizedValue(Reversed() ? 1 - fraction : fraction);
}

void Slider::RemapReferences(const CloneMap& map) {
    Selectable::RemapReferences(map);
    map.Remap(fillRect_);
    map.Remap(handleRect_);
}

void Slider::RegisterFields() {
    ComponentRegistry::RegisterEnum<SliderDirection>({{"LeftToRight", SliderDirection::LeftToRight},
                                                      {"RightToLeft", SliderDirection::RightToLeft},
                                                      {"BottomToTop", SliderDirection::BottomToTop},
                                                      {"TopToBottom", SliderDirection::TopToBottom}});
    auto slider = ComponentRegistry::Register<Slider>("Slider");
    RegisterSliderFields(slider);
}

}  // namespace engine
