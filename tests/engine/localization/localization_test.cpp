/*
 * Checks the localization service against small language files written to a temporary folder, and
 * finally against the files the game ships. A test writes its files, installs the service in an
 * engine and then looks up terms, switches the language or calls UpdateSources to read the folder
 * again. Resources::SetRoot decides where the files come from, so the fixture sets it before a
 * test calls Install. The chosen language is kept in PlayerPrefs, outside any one engine, which is
 * why the fixture closes that store before and after a test.
 */
#include "engine/localization/localization.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/errors.h"
#include "engine/platform/prefs.h"
#include "engine/resources/resources.h"
#include "support/captured_errors.h"
#include "support/engine_fixture.h"
#include "support/temp_dir.h"

namespace {

using engine::Localization;
using engine::PlayerPrefs;
using Strings = std::vector<std::string>;

// "Blank" has an empty text here and is absent from the German terms, so the tests meet both ways
// in which a term can lack a translation.
const char* const kEnglish = R"({"name": "English",
    "terms": {"English": "English", "German": "German", "Today": "Today", "Blank": ""},
    "sprites": {"FlagSprite": "UI/Flags/English"}})";
const char* const kGerman = R"({"name": "German",
    "terms": {"English": "Englisch", "German": "Deutsch", "Today": "Heute"},
    "sprites": {"FlagSprite": "UI/Flags/German"}})";

class LocalizationTest : public enginetest::EngineTest {
protected:
    void SetUp() override {
        PlayerPrefs::Close();  // an empty store that lives in memory only
        // The folder is made even if a test writes nothing, so such a test sees an empty folder
        // and not a missing one.
        std::filesystem::create_directory(Folder());
        engine::Resources::SetRoot(root_.Path());
    }
    // Drops the language a test may have stored; otherwise a later test could start in German
    // where it expects English.
    void TearDown() override { PlayerPrefs::Close(); }

    std::filesystem::path Folder() const { return root_.Path() / "Localization"; }
    // Writing a file does not by itself reach a service that is already installed; the tests call
    // UpdateSources afterwards.
    void Write(const std::string& file, const std::string& text) const {
        engine_test::WriteText(Folder() / file, text);
    }
    void WriteBoth() const {
        Write("English.json", kEnglish);
        Write("German.json", kGerman);
    }

    engine_test::TempDir root_;
};

TEST_F(LocalizationTest, LanguagesComeInFileOrderAndTermsAreLookedUpPerLanguage) {
    WriteBoth();
    Localization& localization = Localization::Install(engine);
    EXPECT_EQ(&Localization::Current(), &localization);

    // English.json sorts before German.json. With no stored language the first one becomes
    // current, so the file names decide the default.
    EXPECT_EQ(localization.GetAllLanguages(), (Strings{"English", "German"}));
    EXPECT_EQ(localization.SourceCount(), 2);
    EXPECT_EQ(localization.CurrentLanguage(), "English");
    EXPECT_EQ(localization.GetTranslation("German"), "German");

    std::string text;
    // The last argument picks the language for this one lookup and leaves the current language
    // alone; without it the current language is used.
    EXPECT_TRUE(localization.TryGetTranslation("German", text, "German"));
    EXPECT_EQ(text, "Deutsch");
    EXPECT_TRUE(localization.TryGetSpritePath("FlagSprite", text, "German"));
    EXPECT_EQ(text, "UI/Flags/German");
    EXPECT_TRUE(localization.TryGetSpritePath("FlagSprite", text));
    EXPECT_EQ(text, "UI/Flags/English");

    // A failed lookup must not touch the output, so one marker value is checked after all four
    // misses.
    text = "unchanged";
    EXPECT_FALSE(localization.TryGetTranslation("German", text, "French"));
    EXPECT_FALSE(localization.TryGetTranslation("FlagSprite", text));  // a sprite term is no text
    EXPECT_FALSE(localization.TryGetSpritePath("Today", text));
    EXPECT_FALSE(localization.TryGetTranslation("Blank", text));  // an empty text is untranslated
    EXPECT_EQ(text, "unchanged");
}

TEST_F(LocalizationTest, AMissingTermReadsAsItselfAndIsLoggedOncePerLanguage) {
    WriteBoth();
    Localization& localization = Localization::Install(engine);
    // Capturing starts after Install, so the list holds what the lookups log.
    engine_test::CapturedErrors warnings(engine::LogLevel::Warning);

    EXPECT_EQ(localization.GetTranslation("Earned"), "Earned");
    EXPECT_EQ(localization.GetTranslation("Earned"), "Earned");
    EXPECT_EQ(localization.GetTranslation("Blank"), "Blank");
    localization.SetCurrentLanguage("German");
    EXPECT_EQ(localization.GetTranslation("Earned"), "Earned");
    EXPECT_EQ(localization.GetTranslation("Blank"), "Blank");
    EXPECT_EQ(localization.GetTranslation("Today"), "Heute");

    // Six lookups give four warnings: the second "Earned" in English is silent, "Today" is found
    // in German, and the switch of language lets both missing terms be reported once more. An
    // empty text is reported just like an absent term.
    EXPECT_EQ(warnings.lines, (Strings{"Localization: no translation of \"Earned\" in English.",
                                       "Localization: no translation of \"Blank\" in English.",
                                       "Localization: no translation of \"Earned\" in German.",
                                       "Localization: no translation of \"Blank\" in German."}));
}

TEST_F(LocalizationTest, TheChosenLanguageIsStoredAnnouncedAndTakenUpByTheNextRun) {
    WriteBoth();
    Localization& localization = Localization::Install(engine);
    Strings announced;
    localization.OnLanguageChanged.Subscribe([&](std::string language) { announced.push_back(language); });

    localization.SetCurrentLanguage("German");
    localization.SetCurrentLanguage("German");  // no change, no event
    EXPECT_THROW(localization.SetCurrentLanguage("Klingon"), std::invalid_argument);
    EXPECT_EQ(localization.CurrentLanguage(), "German");
    // Three calls but one event: the repeated language and the rejected one announce nothing, and
    // the rejected one leaves German in place.
    EXPECT_EQ(announced, Strings{"German"});
    EXPECT_EQ(PlayerPrefs::GetString(std::string(Localization::kLanguageKey)), "German");

    // A second engine plays the part of the next start. It gets the language from PlayerPrefs
    // during Install, not from the first engine's service.
    engine::Engine nextRun;
    EXPECT_EQ(Localization::Install(nextRun).CurrentLanguage(), "German");
}

// A stored name that no file defines must not stop the start, whereas SetCurrentLanguage throws
// for an unknown name.
TEST_F(LocalizationTest, AStoredLanguageThatIsNotShippedFallsBackToTheFirst) {
    WriteBoth();
    PlayerPrefs::SetString(std::string(Localization::kLanguageKey), "French");
    EXPECT_EQ(Localization::Install(engine).CurrentLanguage(), "English");
}

TEST_F(LocalizationTest, WithoutLanguageFilesTermsReadAsThemselvesUntilTheSourcesAreRefreshed) {
    Localization& localization = Localization::Install(engine);
    engine_test::CapturedErrors warnings(engine::LogLevel::Warning);
    EXPECT_EQ(localization.SourceCount(), 0);
    EXPECT_TRUE(localization.GetAllLanguages().empty());
    EXPECT_EQ(localization.CurrentLanguage(), "");
    EXPECT_EQ(localization.GetTranslation("Today"), "Today");
    EXPECT_EQ(warnings.lines, Strings{"Localization: no translation of \"Today\": no language is loaded."});

    WriteBoth();
    localization.UpdateSources();
    EXPECT_EQ(localization.CurrentLanguage(), "English");
    // The English text equals the term, so this result alone would not show that it was found; the
    // warning count staying at 1 does.
    EXPECT_EQ(localization.GetTranslation("Today"), "Today");
    EXPECT_EQ(warnings.lines.size(), 1u);
}

TEST_F(LocalizationTest, ARefreshThatDropsTheCurrentLanguageMovesToTheFirstAndSaysSo) {
    WriteBoth();
    Localization& localization = Localization::Install(engine);
    localization.SetCurrentLanguage("German");
    // Subscribed after the switch to German, so the list holds only what the refresh announces.
    Strings announced;
    localization.OnLanguageChanged.Subscribe([&](std::string language) { announced.push_back(language); });

    std::filesystem::remove(Folder() / "German.json");
    localization.UpdateSources();
    EXPECT_EQ(localization.GetAllLanguages(), Strings{"English"});
    EXPECT_EQ(localization.CurrentLanguage(), "English");
    EXPECT_EQ(announced, Strings{"English"});
}

// Broken.json is rewritten for every case beside the two good files. The refresh has to fail with
// an error that names the file and, for a wrong value or key, its place as a JSON pointer.
TEST_F(LocalizationTest, AMalformedFileIsNamedAndTheLanguagesReadBeforeStay) {
    struct Case {
        std::string text;
        std::string message;
    };
    // A JSON pointer writes a slash inside a key as ~1, hence Flag~1Sprite. In the last case
    // Broken is read before German and has already claimed the name, so the error blames the sound
    // German file.
    const std::vector<Case> cases = {
        {"{\"name\": ", "Localization/Broken: not JSON: "},
        {"[]", "Localization/Broken: /: expected an object, got an array"},
        {R"({"terms": {}})", "Localization/Broken: /: a language file needs a \"name\""},
        {R"({"name": 7})", "Localization/Broken: /name: expected a string, got a number"},
        {R"({"name": ""})", "Localization/Broken: /name: the language's name is empty"},
        {R"({"name": "Dutch", "terms": ["Today"]})", "Localization/Broken: /terms: expected an object, got an array"},
        {R"({"name": "Dutch", "sprites": {"Flag/Sprite": null}})",
         "Localization/Broken: /sprites/Flag~1Sprite: expected a string, got null"},
        {R"({"name": "Dutch", "term": {}})", "Localization/Broken: /term: unknown key \"term\" in a language file"},
        {R"({"name": "German"})",
         "Localization/German: the language \"German\" is already defined by Localization/Broken"},
    };
    WriteBoth();
    Localization& localization = Localization::Install(engine);
    ASSERT_EQ(localization.SourceCount(), 2);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        engine::Resources::SetRoot(root_.Path());  // forget the file read in the case before
        Write("Broken.json", c.text);
        try {
            localization.UpdateSources();
            ADD_FAILURE() << "no error";
        } catch (const engine::ResourceError& error) {
            // Only the start is compared, because the parser's own wording follows "not JSON: ".
            EXPECT_EQ(std::string(error.what()).substr(0, c.message.size()), c.message);
        }
        // A refresh that fails must leave the earlier languages in place; Broken sorts first, so a
        // list emptied at the start of the refresh would show here.
        EXPECT_EQ(localization.GetAllLanguages(), (Strings{"English", "German"}));
    }
}

TEST_F(LocalizationTest, AServiceBelongsToItsEngine) {
    EXPECT_THROW(Localization::Current(), engine::NullReferenceException);
    Localization& localization = Localization::Install(engine);
    // A second Install in the same engine gives back the existing service, so references taken
    // earlier stay good.
    EXPECT_EQ(&Localization::Install(engine), &localization);
}

// The game's own language files: every language names every other one and has a flag.
TEST_F(LocalizationTest, TheShippedLanguagesTranslateEachOthersNamesAndHaveFlags) {
    // Replaces the temporary folder chosen in SetUp, so the sample texts above play no part in
    // this test.
    engine::Resources::SetRoot(std::filesystem::path(TRIFORM_TEST_ASSETS) / "Resources");
    Localization& localization = Localization::Install(engine);
    const Strings languages = localization.GetAllLanguages();
    ASSERT_GE(languages.size(), 3u);
    EXPECT_EQ(languages.front(), "English");
    Strings flags;
    for (const std::string& language : languages) {
        SCOPED_TRACE(language);
        std::string text;
        // Every pair is looked up, a language's own name included: three languages make nine
        // lookups.
        for (const std::string& named : languages) {
            EXPECT_TRUE(localization.TryGetTranslation(named, text, language)) << named;
        }
        // TryGetTranslation reports a gap, while GetTranslation would hide it by returning the
        // term itself.
        for (const char* term : {"Today", "Earned", "Max", "Free"}) {
            EXPECT_TRUE(localization.TryGetTranslation(term, text, language)) << term;
        }
        // Stops the test on failure, as text would still hold the last translation and be taken
        // for a sprite path.
        ASSERT_TRUE(localization.TryGetSpritePath("FlagSprite", text, language));
        EXPECT_TRUE(text.starts_with("UI/Flags/")) << text;
        flags.push_back(text);
    }
    // adjacent_find sees only equal neighbours, so the paths must be sorted first for it to find
    // every duplicate.
    std::sort(flags.begin(), flags.end());
    EXPECT_EQ(std::adjacent_find(flags.begin(), flags.end()), flags.end()) << "two languages share a flag";
}

}  // namespace
