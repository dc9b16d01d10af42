#pragma once
// The running engine's languages and translations. Every text asset directly in the
// resource folder "Localization" is a language file (language_file.h); they are read on
// first use, in file-name order, which is the order of the language list. The current
// language is kept in the preference store under "language"; until the player picks one
// it is the stored one if it was loaded, else the first. Localization::Install gives an
// engine its service. Main thread only.

#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/event.h"
#include "engine/localization/language_file.h"

namespace engine {

class Engine;

class Localization {
public:
    static constexpr std::string_view kFolder = "Localization";
    static constexpr std::string_view kLanguageKey = "language";

    // The engine's localization, made on the first call; later calls return the same one.
    static Localization& Install(Engine& engine);
    // NullReferenceException when the running engine has no localization installed.
    static Localization& Current();

    // Reads the language files again. A malformed file, or two files naming the same
    // language, is a ResourceError naming them, and the languages read before stay.
    void UpdateSources();
    // The number of language files read.
    int SourceCount();

    std::vector<std::string> GetAllLanguages();
    // Empty while no language file exists.
    const std::string& CurrentLanguage();
    // Stores the choice and raises OnLanguageChanged when it is a change. A language that
    // is not loaded is std::invalid_argument and changes nothing.
    void SetCurrentLanguage(std::string_view language);
    // Raised with the new current language.
    Event<std::string> OnLanguageChanged;

    // The text of term in the current language; a term without one reads as itself, and
    // the first such read of each term in each language is logged as a warning.
    std::string GetTranslation(std::string_view term);
    // The text or the sprite resource path of term in language (the current one when
    // empty); false when there is none, or no such language.
    bool TryGetTranslation(std::string_view term, std::string& out, std::string_view language = {});
    bool TryGetSpritePath(std::string_view term, std::string& out, std::string_view language = {});

private:
    void EnsureLoaded();
    const LanguageFile* Find(std::string_view language) const;
    const LanguageFile* LanguageOrCurrent(std::string_view language);
    // After a read: keeps the current language if it is still there, else picks one.
    void ChooseCurrent();

    bool loaded_ = false;
    std::vector<LanguageFile> languages_;
    std::string current_;
    std::set<std::pair<std::string, std::string>, std::less<>> reportedMissing_;  // (language, term)
};

}  // namespace engine
