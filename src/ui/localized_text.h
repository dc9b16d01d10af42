#pragma once
// Texts the player reads come from the language files: LocalizedText gives its object's
// label the translation of a term, again whenever the player picks another language.
// Translate is the same lookup for texts a window writes itself.

#include <string>
#include <string_view>

#include "engine/core/component.h"

namespace game {

// The term's text in the current language (the term itself when it has none). Installs
// the localization on the running engine on first use.
std::string Translate(std::string_view term);
// Translate(term) with "{0}" replaced by value.
std::string TranslateWith(std::string_view term, const std::string& value);

class LocalizedText : public engine::Component {
public:
    static void RegisterFields();

    void SetTerm(std::string term);
    const std::string& Term() const { return term; }

    std::string term;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Refresh();
    void OnLanguageChanged(std::string language);
};

}  // namespace game
