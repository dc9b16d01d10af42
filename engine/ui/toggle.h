#pragma once
// A toggle: a click flips isOn while it is interactable; its graphic (a check mark) is
// shown only while on, and onValueChanged tells the new state.

#include "engine/core/event.h"
#include "engine/ui/selectable.h"

namespace engine {

class Toggle : public Selectable, public IPointerClickHandler {
public:
    static void RegisterFields();

    Event<bool> onValueChanged;

    Toggle() = default;
    Toggle(const Toggle& other) : Selectable(other), isOn_(other.isOn_), graphic_(other.graphic_) {}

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

    bool isOn_ = true;
    Ref<Graphic> graphic_;
};

}  // namespace engine
