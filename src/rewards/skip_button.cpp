/*
 * Finds its button and label among its children in Awake, which is why RegisterFields lists no
 * fields, and passes presses to the handler.
 */
#include "rewards/skip_button.h"

#include "engine/core/errors.h"
#include "engine/core/game_object.h"
#include "engine/templates/component_registry.h"
#include "rewards/set_object_active.h"

namespace game {

void SkipButton::Awake() {
    engine::Transform* button = transform().Find("Button");
    engine::Transform* text = transform().Find("Button/Text");
    // The button is required and the label is optional: without one, _text stays empty and
    // SetObjectActive ignores it.
    if (!button || !button->gameObject()->GetComponent<engine::Button>()) {
        throw engine::NullReferenceException("SkipButton on \"" + gameObject()->name() +
                                             "\" needs a child \"Button\" with a Button.");
    }
    _button = button->gameObject()->GetComponent<engine::Button>();
    if (text) _text = text->gameObject()->GetComponent<engine::Text>();
    _button->onClick.Subscribe(this, &SkipButton::OnClick);
}

// Before Awake has run both references are empty, so showing or hiding has no effect.
void SkipButton::SetViewActive(bool active) {
    SetObjectActive(_button.Get(), active);
    SetObjectActive(_text.Get(), active);
}

void SkipButton::OnClick() {
    if (_callback) _callback();
}

void SkipButton::RegisterFields() {
    engine::ComponentRegistry::Register<SkipButton>("SkipButton");
}

}  // namespace game
