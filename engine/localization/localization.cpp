/*
 * Serves translated texts and sprite paths from language files held in memory. The public reads
 * pass through EnsureLoaded, so the first of them triggers UpdateSources, which parses the folder,
 * swaps the new list in and lets ChooseCurrent settle the current language. Lookups then pick a
 * file by language name and search its table by term. SetCurrentLanguage writes the choice to
 * PlayerPrefs, while ChooseCurrent merely reads it, so an automatic fallback does not overwrite
 * what the player chose.
 */
#include "engine/localization/localization.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/errors.h"
#include "engine/core/internal/per_engine.h"
#include "engine/core/log.h"
#include "engine/platform/prefs.h"
#include "engine/resources/resources.h"

namespace engine {
namespace {

// Writes out only on a hit; after a miss the caller's string is as it was.
bool TryGet(const LanguageFile::Table& table, std::string_view term, std::string& out) {
    const auto it = table.find(term);
    if (it == table.end()) return false;
    out = it->second;
    return true;
}

}  // namespace

Localization& Localization::Install(Engine& engine) {
    if (auto installed = PerEngine<Localization>::Find(engine)) return *installed;
    auto localization = std::make_shared<Localization>();
    PerEngine<Localization>::Bind(engine, localization);
    // The engine owns the service through its hook, so it lives exactly as long.
    engine.AddFrameStartHook([localization] {});
    return *localization;
}

Localization& Localization::Current() {
    auto localization = PerEngine<Localization>::Find();
    if (!localization) throw NullReferenceException("Localization is not installed on the running engine.");
    return *localization;
}

void Localization::UpdateSources() {
    const std::string folder(kFolder);
    // The files are gathered in locals, so a parse error or a duplicate name throws with
    // languages_ and loaded_ untouched. If the first read fails, the next access tries again.
    std::vector<LanguageFile> read;
    std::vector<std::string> labels;
    for (const TextAsset* asset : Resources::LoadAll<TextAsset>(folder)) {
        std::string label = folder + "/" + asset->name();
        LanguageFile file = ParseLanguageFile(label, asset->text());
        const auto clash = std::ranges::find(read, file.name, &LanguageFile::name);
        if (clash != read.end()) {
            // labels runs parallel to read, so the position of the clash also finds the file that
            // used the name first.
            throw ResourceError(label + ": the language \"" + file.name + "\" is already defined by " +
                                labels[static_cast<size_t>(clash - read.begin())]);
        }
        read.push_back(std::move(file));
        labels.push_back(std::move(label));
    }
    languages_ = std::move(read);
    loaded_ = true;
    // Has to follow the swap: it searches languages_, and the listeners it may notify can ask for
    // translations from the new list.
    ChooseCurrent();
}

int Localization::SourceCount() {
    EnsureLoaded();
    return static_cast<int>(languages_.size());
}

std::vector<std::string> Localization::GetAllLanguages() {
    EnsureLoaded();
    std::vector<std::string> names;
    names.reserve(languages_.size());
    for (const LanguageFile& language : languages_) names.push_back(language.name);
    return names;
}

const std::string& Localization::CurrentLanguage() {
    EnsureLoaded();
    return current_;
}

void Localization::SetCurrentLanguage(std::string_view language) {
    EnsureLoaded();
    if (!Find(language)) {
        throw std::invalid_argument("Localization::SetCurrentLanguage: the language (language) \"" +
                                    std::string(language) + "\" is not loaded");
    }
    if (language == current_) return;
    // Updated before the event, so a listener that reads CurrentLanguage or a translation already
    // gets the new language.
    current_ = std::string(language);
    PlayerPrefs::SetString(std::string(kLanguageKey), current_);
    OnLanguageChanged.Raise(current_);
}

std::string Localization::GetTranslation(std::string_view term) {
    std::string text;
    if (TryGetTranslation(term, text)) return text;
    // The insertion succeeds only for a pair not seen before, so a label asking every frame logs
    // once per language. The set survives UpdateSources.
    if (reportedMissing_.emplace(current_, std::string(term)).second) {
        LogWarning(current_.empty()
                       ? "Localization: no translation of \"" + std::string(term) + "\": no language is loaded."
                       : "Localization: no translation of \"" + std::string(term) + "\" in " + current_ + ".");
    }
    return std::string(term);
}

bool Localization::TryGetTranslation(std::string_view term, std::string& out, std::string_view language) {
    const LanguageFile* file = LanguageOrCurrent(language);
    return file && TryGet(file->terms, term, out);
}

bool Localization::TryGetSpritePath(std::string_view term, std::string& out, std::string_view language) {
    const LanguageFile* file = LanguageOrCurrent(language);
    return file && TryGet(file->sprites, term, out);
}

void Localization::EnsureLoaded() {
    if (!loaded_) UpdateSources();
}

const LanguageFile* Localization::Find(std::string_view language) const {
    const auto it = std::ranges::find(languages_, language, &LanguageFile::name);
    // Points into languages_, so it is valid only until UpdateSources replaces the list; use it at
    // once and do not keep it.
    return it == languages_.end() ? nullptr : &*it;
}

const LanguageFile* Localization::LanguageOrCurrent(std::string_view language) {
    EnsureLoaded();
    // current_ is read after the load that may fill it. A named language that is not loaded gives
    // null, with no fallback to the current one.
    return Find(language.empty() ? std::string_view(current_) : language);
}

void Localization::ChooseCurrent() {
    if (Find(current_)) return;
    // Keeps the old name for the comparison at the end. If German was current and its file is gone
    // while English is stored and loaded, English is raised; if no files are left, current_ stays
    // empty and that is raised as a change too.
    const std::string previous = std::exchange(current_, {});
    const std::string stored = PlayerPrefs::GetString(std::string(kLanguageKey));
    if (Find(stored)) {
        current_ = stored;
    } else if (!languages_.empty()) {
        current_ = languages_.front().name;
    }
    // Labels showing the language that has gone must follow the replacement.
    if (!previous.empty() && current_ != previous) OnLanguageChanged.Raise(current_);
}

}  // namespace engine
