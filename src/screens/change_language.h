#pragma once
// The language chooser on a drop-down list: one option per shipped language, each named
// in its own language; choosing one switches every text on screen at once, and the
// choice is kept in the preferences by the localization.

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace game {

struct ChangeLanguageFields {
    engine::Ref<engine::Text> activeItemText;
    engine::Ref<engine::Image> activeItemImg;
};

class ChangeLanguage : public engine::Component, public ChangeLanguageFields {
public:
    static void RegisterFields();

    ChangeLanguage() = default;
    ChangeLanguage(const ChangeLanguage& other) : engine::Component(other), ChangeLanguageFields(other) {}

    void OnValueChanged(int index);
    void UpdateActiveItem();

protected:
    void OnEnable() override;
    void Start() override;

private:
    engine::Ref<engine::Dropdown> _dropdown;
};

}  // namespace game
