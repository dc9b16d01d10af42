/*
 * Builds a row of selectable items with circle markers and keeps a slider handle in step with the
 * choice. SetControlStates replaces whatever was built before and starts two routines that size
 * the line and the slider a frame later. Pressing an item and dragging the handle both raise
 * OnSelectedState and go through SetOnlyActiveItem, which SetActiveItemForState reaches without
 * raising it. The choice is not stored here but read back from the items, and Update moves the
 * slider towards it while the handle is not held.
 */
#include "ui/slider_control.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "engine/templates/component_registry.h"

namespace game {

namespace {

template <class T>
T* Find(const engine::Transform& root, const char* path) {
    engine::Transform* child = root.Find(path);
    return child ? child->gameObject()->GetComponent<T>() : nullptr;
}

engine::GameObject* FindObject(const engine::Transform& root, const char* path) {
    engine::Transform* child = root.Find(path);
    return child ? child->gameObject() : nullptr;
}

}  // namespace

// Paths are relative to this object, and a part whose path leads nowhere stays null and is skipped
// later. The circle templates are hidden at once, the item template only at the end of
// SetControlStates.
void SliderControl::Awake() {
    const engine::Transform& root = transform();
    _circleBackgroundsParent = Find<engine::RectTransform>(root, "ItemsPanel/Background/CircleBackgrounds");
    _circleForegroundsParent = Find<engine::RectTransform>(root, "ItemsPanel/Background/CircleForegrounds");
    _circleBackgroundTemplate = FindObject(root, "ItemsPanel/Background/CircleBackgrounds/CircleTemplate");
    _circleForegroundTemplate = FindObject(root, "ItemsPanel/Background/CircleForegrounds/CircleTemplate");
    if (_circleBackgroundTemplate) _circleBackgroundTemplate->SetActive(false);
    if (_circleForegroundTemplate) _circleForegroundTemplate->SetActive(false);
    _backgroundLine = Find<engine::RectTransform>(root, "ItemsPanel/Background/Line");
    _itemTemplate = FindObject(root, "ItemsPanel/Items/ItemTemplate");
    _slider = Find<CustomSlider>(root, "Slider");
    _handle = Find<SliderHandle>(root, "Slider/Handle Slide Area/Handle");
    if (_handle) _handle->SetShowState(false);
}

// Emptying the lists along with destroying the objects makes indices and CirclesCount start from 0
// for the next set of states.
void SliderControl::Clear() {
    for (auto& [state, item] : _items) {
        if (item) engine::GameObject::Destroy(item->gameObject());
    }
    _items.clear();
    for (auto* circles : {&_circlesBackground, &_circlesForeground}) {
        for (auto it = circles->rbegin(); it != circles->rend(); ++it) {
            if (*it) engine::GameObject::Destroy((*it)->gameObject());
        }
        circles->clear();
    }
}

void SliderControl::SetControlStates(std::span<const uint32_t> states) {
    Clear();
    if (_itemTemplate) {
        engine::Transform* parent = _itemTemplate->transform().parent();
        // Items stop at MAX_ITEMS while the circles below get one per state: five states give
        // three items and five circles.
        for (size_t i = 0; i < std::min(states.size(), MAX_ITEMS); ++i) {
            engine::GameObject* copy = engine::GameObject::Instantiate(*_itemTemplate, parent);
            auto* item = copy->AddComponent<SliderItem>();
            copy->SetActive(true);
            _items.emplace_back(states[i], item);
        }
    }
    const std::pair<engine::GameObject*, std::vector<engine::Ref<engine::RectTransform>>*> rows[] = {
        {_circleBackgroundTemplate.Get(), &_circlesBackground}, {_circleForegroundTemplate.Get(), &_circlesForeground}};
    for (const auto& [circle, circles] : rows) {
        // An absent template skips its own row only; the other row is still built.
        if (!circle) continue;
        for (size_t i = 0; i < states.size(); ++i) {
            engine::GameObject* copy = engine::GameObject::Instantiate(*circle, circle->transform().parent());
            copy->SetActive(true);
            circles->emplace_back(copy->GetComponent<engine::RectTransform>());
        }
    }
    LayOutInRow(states.size());
    // The circles have their places only after the next layout pass.
    StartRoutine(FitLine());
    StartRoutine(FitSlider());
    for (auto& [state, item] : _items) item->OnClick.Subscribe([this](SliderItem* clicked) { OnItemClick(clicked); });
    if (_itemTemplate) _itemTemplate->SetActive(false);
}

void SliderControl::LayOutInRow(size_t count) const {
    // One column per state, centred: item i stands over circle i.
    const auto x = [this, count](size_t i) {
        // Three states at a spacing of 110 give -110, 0 and 110; two give -55 and 55. With a count
        // of 0 this is not called, as circles and items are then both empty.
        return (static_cast<float>(i) - static_cast<float>(count - 1) / 2) * _spacing;
    };
    for (const auto* circles : {&_circlesBackground, &_circlesForeground}) {
        for (size_t i = 0; i < circles->size(); ++i) {
            // Only x is set; y stays as it came from the template.
            if (const auto& circle = (*circles)[i]) circle->SetAnchoredPosition({x(i), circle->anchoredPosition().y});
        }
    }
    for (size_t i = 0; i < _items.size(); ++i) {
        auto* rect = _items[i].second ? _items[i].second->gameObject()->GetComponent<engine::RectTransform>() : nullptr;
        if (rect) rect->SetAnchoredPosition({x(i), rect->anchoredPosition().y});
    }
}

// Measured between the centres of the outer circles: three circles 110 apart give 220, a single
// one gives 0.
float SliderControl::CircleSpan() const {
    if (_circlesBackground.empty() || !_circlesBackground.front() || !_circlesBackground.back()) return 0;
    return std::abs(_circlesBackground.front()->anchoredPosition().x - _circlesBackground.back()->anchoredPosition().x);
}

engine::Routine SliderControl::FitLine() {
    co_await engine::NextFrame{};
    if (_backgroundLine) _backgroundLine->SetSizeDelta({CircleSpan(), _backgroundLine->sizeDelta().y});
}

engine::Routine SliderControl::FitSlider() {
    co_await engine::NextFrame{};
    if (!_slider) co_return;
    auto* rect = _slider->gameObject()->GetComponent<engine::RectTransform>();
    const bool any = !_circlesBackground.empty();
    // Three circles 110 apart make the slider 220 + 217 = 437 wide with a maximum of 2, so whole
    // slider values are item indices. Without circles both width and maximum are 0.
    if (rect) rect->SetSizeDelta({any ? CircleSpan() + SLIDER_EXTRA_WIDTH : 0, rect->sizeDelta().y});
    _slider->SetMaxValue(any ? static_cast<float>(_circlesBackground.size() - 1) : 0);
}

// A state no item has leads to a null item, which leaves the current choice as it is.
void SliderControl::SetActiveItemForState(uint32_t state) { SetOnlyActiveItem(GetButtonFromState(state)); }

SliderItem* SliderControl::GetItem(int index) const {
    return index >= 0 && index < ItemsCount() ? _items[static_cast<size_t>(index)].second.Get() : nullptr;
}

SliderItem* SliderControl::GetActiveItem() const {
    for (const auto& [state, item] : _items) {
        if (item && item->IsActive()) return item.Get();
    }
    return nullptr;
}

uint32_t SliderControl::GetStateFromButton(const SliderItem* item) const {
    for (const auto& [state, candidate] : _items) {
        if (candidate.Get() == item) return state;
    }
    // The same value as for an item whose state is 0, so callers cannot tell the two apart.
    return 0;
}

// If a state was given twice, the first item with it is returned.
SliderItem* SliderControl::GetButtonFromState(uint32_t state) const {
    for (const auto& [candidateState, item] : _items) {
        if (candidateState == state) return item.Get();
    }
    return nullptr;
}

int SliderControl::IndexOf(const SliderItem* item) const {
    for (int i = 0; i < ItemsCount(); ++i) {
        if (_items[static_cast<size_t>(i)].second.Get() == item) return i;
    }
    return -1;
}

// An item covers half a step on either side of its index, cut off at the ends of the row. Three
// items get 0 to 0.5, 0.5 to 1.5 and 1.5 to 2; a lone item gets 0 to 0.5.
bool SliderControl::GetSliderValueRangeForItemIndex(int index, float& min, float& max) const {
    const int count = ItemsCount();
    if (index < 0 || index >= count) return false;
    const float at = static_cast<float>(index);
    min = index == 0 ? 0 : at - 0.5f;
    max = index == count - 1 && count > 1 ? at : at + 0.5f;
    return true;
}

// Neighbouring ranges share their end points and the lower index wins: 0.5 gives item 0. A value
// outside the ranges gives null, which Update takes as no change.
SliderItem* SliderControl::GetDesiredActiveItemFromSliderValue(float value) const {
    for (int i = 0; i < ItemsCount(); ++i) {
        float min = 0;
        float max = 0;
        if (GetSliderValueRangeForItemIndex(i, min, max) && value >= min && value <= max) return GetItem(i);
    }
    return nullptr;
}

float SliderControl::GetDesiredSliderValue() const {
    const int active = IndexOf(GetActiveItem());
    if (active >= 0) return static_cast<float>(active);
    // With nothing chosen the target is the slider's own value, so it would stay where it is.
    return _slider ? _slider->value() : 0;
}

void SliderControl::OnItemClick(SliderItem* item) {
    // Raised before the switch, so a listener asking for the active item still gets the previous
    // one. Pressing the item already chosen raises the event again.
    OnSelectedState.Raise(GetStateFromButton(item));
    SetOnlyActiveItem(item);
}

void SliderControl::SetOnlyActiveItem(SliderItem* item) {
    SliderItem* active = GetActiveItem();
    if (!item || item == active) return;
    const bool hadActive = active != nullptr;
    for (auto& [state, candidate] : _items) {
        if (candidate) candidate->SetActiveState(candidate.Get() == item);
    }
    if (_handle) _handle->SetHandleSprite(item->ActiveSprite());
    // The first choice puts the slider straight on its item; later ones leave the way there to the
    // glide in Update.
    if (!hadActive && _slider) _slider->SetValue(static_cast<float>(IndexOf(item)));
}

void SliderControl::Update() {
    if (!_handle || !_slider) return;
    _handle->SetShowState(HaveActiveItem());
    if (!_handle->IsShowing()) return;
    // While the handle is held the slider's value is only read, so the glide does not pull against
    // the drag. The event is raised when the item under the handle changes, not on each frame.
    if (_handle->HandleIsPressed) {
        SliderItem* under = GetDesiredActiveItemFromSliderValue(_slider->value());
        if (under && under != GetActiveItem()) {
            OnSelectedState.Raise(GetStateFromButton(under));
            SetOnlyActiveItem(under);
        }
        return;
    }
    const float target = GetDesiredSliderValue();
    const float step = SLIDER_SPEED * engine::Time::deltaTime();
    const float value = _slider->value();
    // The clamp limits the speed and also prevents overshoot. With a deltaTime of 0.02 the step is
    // 0.4, so going from 0 to 1 passes 0.4 and 0.8 and ends exactly on 1.
    _slider->SetValue(value + std::clamp(target - value, -step, step));
}

void SliderControl::RegisterFields() {
    engine::ComponentRegistry::Register<SliderControl>("SliderControl").Field("_spacing", &SliderControl::_spacing);
}

}  // namespace game
