/*
 * Looks terms up in the engine's localization and writes the results into labels. A LocalizedText
 * listens for language changes only while enabled; enabling, a language change and SetTerm all end
 * in Refresh, which does the lookup and the write.
 */
#include "ui/localized_text.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/localization/localization.h"
#include "engine/templates/component_registry.h"
#include "engine/ui/text.h"
#include "util/format.h"

namespace game {
namespace {

engine::Localization& Languages() { return engine::Localization::Install(engine::Engine::Current()); }

}  // namespace

std::string Translate(std::string_view term) { return Languages().GetTranslation(term); }

std::string TranslateWith(std::string_view term, const std::string& value) { return Format(Translate(term), value); }

void LocalizedText::SetTerm(std::string newTerm) {
    term = std::move(newTerm);
    Refresh();
}

void LocalizedText::OnEnable() {
    Languages().OnLanguageChanged.Subscribe(this, &LocalizedText::OnLanguageChanged);
    // Catches up with a language change that happened while the component was disabled and not
    // subscribed.
    Refresh();
}

void LocalizedText::OnDisable() { Languages().OnLanguageChanged.Unsubscribe(this, &LocalizedText::OnLanguageChanged); }

void LocalizedText::OnLanguageChanged(std::string) { Refresh(); }

void LocalizedText::Refresh() {
    // An empty term leaves the label's present text alone.
    if (term.empty()) return;
    if (auto* label = gameObject()->GetComponent<engine::Text>()) label->SetText(Translate(term));
}

void LocalizedText::RegisterFields() {
    engine::ComponentRegistry::Register<LocalizedText>("LocalizedText").Field("term", &LocalizedText::term);
}

}  // namespace game
