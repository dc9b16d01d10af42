#pragma once
// A two-state switch: one image for on and one for off, flipped by its button while it
// is interactable; each flip raises OnChangeState with the new state.

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"

namespace game {

struct CheckBoxFields {
    engine::Ref<engine::Button> _button;
    engine::Ref<engine::Image> _activeImage;
    engine::Ref<engine::Image> _inactiveImage;
    bool _isInteractable = true;
    bool _isChecked = true;
};

class CheckBox : public engine::Component, public CheckBoxFields {
public:
    static void RegisterFields();

    CheckBox() = default;
    CheckBox(const CheckBox& other) : engine::Component(other), CheckBoxFields(other) {}

    void SetState(bool checked);
    void SetInteractable(bool interactable);
    void UpdateView();
    void OnButtonClick();
    bool IsChecked() const { return _isChecked; }
    bool IsInteractable() const { return _isInteractable; }

    engine::Event<bool> OnChangeState;

protected:
    void Start() override;
};

}  // namespace game
