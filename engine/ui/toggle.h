#pragma once
// A toggle: a click flips isOn while it is interactable; its graphic (a check mark) is
// shown only while on, and onValueChanged tells the new state.

#include "engine/core/event.h"
#include "engine/ui/selectable.h"

namespace engine {

// What templates set on a Toggle. Its copy constructor copies all of it at once and none
// of the running state.
struct ToggleFields {
protected:
    bool isOn_ = true;
    Ref<Graphic> graphic_;
};

class Toggle : public Selectable, public IPointerClickHandler, public ToggleFields {
public:
    static void RegisterFields();

    Event<bool> onValueChanged;

    Toggle() = default;
    Toggle(const Toggle& other) : Selectable(other), ToggleFields(other) {}

    bool isOn() const { return isOn_; }
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);
    Graphic* graphic() const { return graphic_.Get(); }
    void SetGraphic(Graphic* graphic);

    void OnPointerClick(PointerEventData& event) override;

    void RemapReferences(const CloneMap& map) override;

protected:
    void OnEnable() override;

private:
    void ShowState();
};

}  // namespace engine
