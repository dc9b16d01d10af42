#pragma once
// A slider: a value between minValue and maxValue (whole numbers only, if asked), shown by
// a fill rectangle that grows along the slider's direction and a handle placed at the
// value. Pressing the slider moves the value to the pointer (pressing the handle keeps
// the grip's offset) and dragging follows it; onValueChanged tells every change.

#include "engine/core/event.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"

namespace engine {

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

// What templates set on a Slider. Its copy constructor copies all of it at once and none
// of the running state.
struct SliderFields {
protected:
    Ref<RectTransform> fillRect_;
    Ref<RectTransform> handleRect_;
    SliderDirection direction_ = SliderDirection::LeftToRight;
    float minValue_ = 0;
    float maxValue_ = 1;
    bool wholeNumbers_ = false;
    float value_ = 0;
};

class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler, public SliderFields {
public:
    static void RegisterFields();

    Event<float> onValueChanged;

    Slider() = default;
    Slider(const Slider& other) : Selectable(other), SliderFields(other) {}

    // The fields every slider type has in templates.
    template <class T>
    static ComponentRegistration<T>& RegisterSliderFields(ComponentRegistration<T>& registration) {
        return RegisterSharedFields(registration)
            .Field("fillRect", &Slider::fillRect_)
            .Field("handleRect", &Slider::handleRect_)
            .Field("direction", &Slider::direction_)
            .Field("minValue", &Slider::minValue_)
            .Field("maxValue", &Slider::maxValue_)
            .Field("wholeNumbers", &Slider::wholeNumbers_)
            .Field("value", &Slider::value_);
    }

    float minValue() const { return minValue_; }
    void SetMinValue(float value);
    float maxValue() const { return maxValue_; }
    void SetMaxValue(float value);
    bool wholeNumbers() const { return wholeNumbers_; }
    void SetWholeNumbers(bool whole);
    SliderDirection direction() const { return direction_; }
    void SetDirection(SliderDirection direction);

    // Kept within [min, max] (and rounded, with whole numbers).
    float value() const;
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    // The value as a fraction 0..1 of the range (0 when the range is empty).
    float normalizedValue() const;
    void SetNormalizedValue(float fraction);

    RectTransform* fillRect() const { return fillRect_.Get(); }
    void SetFillRect(RectTransform* rect);
    RectTransform* handleRect() const { return handleRect_.Get(); }
    void SetHandleRect(RectTransform* rect);

    void OnPointerDown(PointerEventData& event) override;
    void OnDrag(PointerEventData& event) override;
    void OnInitializePotentialDrag(PointerEventData& event) override;

    void RemapReferences(const CloneMap& map) override;

protected:
    void OnEnable() override;

private:
    float Constrained(float value) const;
    void Set(float value, bool notify);
    void UpdateVisuals();
    void FollowPointer(const PointerEventData& event);
    int Axis() const;
    bool Reversed() const;

    Vector2 grip_{0, 0};  // where the pointer holds the handle, from its pivot
};

}  // namespace engine
