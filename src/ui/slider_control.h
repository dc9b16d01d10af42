#pragma once
// The form selector: one item per given state (three at most), a row of circle markers
// under them (one per state), and a slider whose handle snaps to the chosen item. The
// player chooses by pressing an item or by dragging the handle; every choice raises
// OnSelectedState. Released, the handle glides to the chosen item.

#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/ui/rect_transform.h"
#include "ui/custom_slider.h"
#include "ui/slider_handle.h"
#include "ui/slider_item.h"

namespace game {

class SliderControl : public engine::Component {
public:
    static void RegisterFields();

    static constexpr float SLIDER_SPEED = 20;
    static constexpr size_t MAX_ITEMS = 3;
    // What the slider is wider than the line between the outer circles.
    static constexpr float SLIDER_EXTRA_WIDTH = 217;

    SliderControl() = default;
    SliderControl(const SliderControl& other) : engine::Component(other), _spacing(other._spacing) {}

    engine::Event<uint32_t> OnSelectedState;

    void SetControlStates(std::span<const uint32_t> states);
    void SetActiveItemForState(uint32_t state);

    int ItemsCount() const { return static_cast<int>(_items.size()); }
    SliderItem* GetItem(int index) const;
    SliderItem* GetActiveItem() const;
    bool HaveActiveItem() const { return GetActiveItem() != nullptr; }
    uint32_t GetStateFromButton(const SliderItem* item) const;
    SliderItem* GetButtonFromState(uint32_t state) const;
    // The slider values that choose the item; false outside the items.
    bool GetSliderValueRangeForItemIndex(int index, float& min, float& max) const;
    SliderItem* GetDesiredActiveItemFromSliderValue(float value) const;

    int CirclesCount() const { return static_cast<int>(_circlesBackground.size()); }
    CustomSlider* Slider() const { return _slider.Get(); }
    SliderHandle* Handle() const { return _handle.Get(); }
    engine::RectTransform* BackgroundLine() const { return _backgroundLine.Get(); }

protected:
    void Awake() override;
    void Update() override;

private:
    void Clear();
    void OnItemClick(SliderItem* item);
    void SetOnlyActiveItem(SliderItem* item);
    int IndexOf(const SliderItem* item) const;
    float GetDesiredSliderValue() const;
    engine::Routine FitLine();
    engine::Routine FitSlider();
    float CircleSpan() const;
    void LayOutInRow(size_t count) const;

    float _spacing = 110;  // between neighbouring circles (and items), in canvas units
    engine::Ref<engine::RectTransform> _circleBackgroundsParent;
    engine::Ref<engine::RectTransform> _circleForegroundsParent;
    engine::Ref<engine::GameObject> _circleBackgroundTemplate;
    engine::Ref<engine::GameObject> _circleForegroundTemplate;
    std::vector<engine::Ref<engine::RectTransform>> _circlesForeground;
    std::vector<engine::Ref<engine::RectTransform>> _circlesBackground;
    engine::Ref<engine::RectTransform> _backgroundLine;
    engine::Ref<engine::GameObject> _itemTemplate;
    engine::Ref<CustomSlider> _slider;
    engine::Ref<SliderHandle> _handle;
    // In insertion order: an item's index is its place here.
    std::vector<std::pair<uint32_t, engine::Ref<SliderItem>>> _items;
};

}  // namespace game
