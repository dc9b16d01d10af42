/*
 * Fills a drop-down with the shipped languages and passes the choice to the localization. OnEnable
 * builds the options from GetAllLanguages, and OnValueChanged asks for that list again to turn the
 * chosen index back into a language, so both depend on the same order. UpdateActiveItem then shows
 * the current language's name and flag.
 */
#include "screens/change_language.h"

#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/localization/localization.h"
#include "engine/templates/component_registry.h"
#include "ui/localized_text.h"
#include "util/assets.h"

namespace game {
namespace {

engine::Localization& Languages() { return engine::Localization::Install(engine::Engine::Current()); }

// A language's name as its own speakers write it.
std::string OwnName(const std::string& language) {
    std::string name;
    // The language's name serves both as the term and as the language to translate it into, so
    // "German" would be looked up in German. Without such a term the plain name is shown.
    return Languages().TryGetTranslation(language, name, language) ? name : language;
}

}  // namespace

void ChangeLanguage::OnEnable() {
    _dropdown = gameObject()->GetComponent<engine::Dropdown>();
    if (!_dropdown) return;
    engine::Localization& languages = Languages();
    if (languages.SourceCount() == 0) languages.UpdateSources();
    const std::vector<std::string> all = languages.GetAllLanguages();
    std::vector<engine::DropdownOption> options;
    // Stays 0, the first option, when the current language is not in the list.
    int current = 0;
    for (std::size_t i = 0; i < all.size(); ++i) {
        options.push_back({OwnName(all[i]), nullptr});
        if (all[i] == languages.CurrentLanguage()) current = static_cast<int>(i);
    }
    _dropdown->SetOptions(std::move(options));
    // Set without notifying, because showing the language already in use is not a choice by the
    // player.
    _dropdown->SetValueWithoutNotify(current);
    // OnEnable can run more than once; removing the handler first keeps it subscribed a single
    // time.
    _dropdown->onValueChanged.Unsubscribe(this, &ChangeLanguage::OnValueChanged);
    _dropdown->onValueChanged.Subscribe(this, &ChangeLanguage::OnValueChanged);
    UpdateActiveItem();
}

void ChangeLanguage::Start() { UpdateActiveItem(); }

void ChangeLanguage::OnValueChanged(int index) {
    if (index < 0) {
        index = 0;
        if (_dropdown) _dropdown->SetValueWithoutNotify(0);
    }
    const std::vector<std::string> all = Languages().GetAllLanguages();
    // An index past the end of the list leaves the language as it is.
    if (static_cast<std::size_t>(index) < all.size()) Languages().SetCurrentLanguage(all[static_cast<std::size_t>(index)]);
    UpdateActiveItem();
}

void ChangeLanguage::UpdateActiveItem() {
    engine::Localization& languages = Languages();
    const std::string& current = languages.CurrentLanguage();
    if (activeItemText) activeItemText->SetText(OwnName(current));
    std::string flag;
    if (activeItemImg && languages.TryGetSpritePath("FlagSprite", flag, current)) {
        if (auto* sprite = engine::Resources::Load<engine::Sprite>(flag)) activeItemImg->SetSprite(sprite);
    }
}

void ChangeLanguage::RegisterFields() {
    engine::ComponentRegistry::Register<ChangeLanguage>("ChangeLanguage")
        .Field("activeItemText", &ChangeLanguage::activeItemText)
        .Field("activeItemImg", &ChangeLanguage::activeItemImg);
}

}  // namespace game
