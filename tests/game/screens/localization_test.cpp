// Every text a player reads comes from the language files: each window template (and the
// loading screen), in each shipped language, shows on every label with letters the
// translation of its term, and that term exists in every language. Numbers and the
// "x5"-style multipliers are not words and need none. A branch authored hidden is
// translated when the screen switches it on, so only its term is checked.

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/localization/localization.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "support/screens_fixture.h"
#include "ui/localized_text.h"
#include "ui/window.h"
#include "util/assets.h"

namespace screenstest {
namespace {

// Digits, signs, a multiplier or percent sign, the dash of an empty count: not a word.
bool IsWord(const std::string& text) {
    static const std::regex number(R"(^[\s+\-x×%0-9.:/•·⚙]*$)");
    return !std::regex_match(text, number);
}

void CollectTexts(engine::Transform& node, std::vector<engine::Text*>& out) {
    if (auto* label = node.gameObject()->GetComponent<engine::Text>()) out.push_back(label);
    for (int i = 0; i < node.childCount(); ++i) CollectTexts(*node.GetChild(i), out);
}

class LocalizationTest : public ScreensTest {
protected:
    engine::Localization& languages = engine::Localization::Install(engine);

    // What is wrong with the labels of screen in the current language.
    std::vector<std::string> Faults(engine::GameObject& screen, const std::vector<std::string>& all) {
        std::vector<std::string> faults;
        std::vector<engine::Text*> labels;
        CollectTexts(screen.transform(), labels);
        for (engine::Text* label : labels) {
            const std::string& shown = label->text();
            if (!IsWord(shown)) continue;
            const std::string where = label->gameObject()->name() + " \"" + shown + "\"";
            auto* localized = label->gameObject()->GetComponent<game::LocalizedText>();
            if (!localized || localized->Term().empty()) {
                faults.push_back(where + ": no term");
                continue;
            }
            for (const std::string& language : all) {
                std::string translation;
                if (!languages.TryGetTranslation(localized->Term(), translation, language)) {
                    faults.push_back(where + ": the term " + localized->Term() + " is missing in " + language);
                }
            }
            // A branch shown later takes its translation when it is switched on.
            const bool onScreen = label->gameObject()->activeInHierarchy();
            if (onScreen && shown != languages.GetTranslation(localized->Term())) {
                faults.push_back(where + ": not its translation");
            }
        }
        return faults;
    }
};

TEST_F(LocalizationTest, EveryLabelOfEveryScreenIsATranslatedTermInEveryLanguage) {
    const std::vector<std::string> all = languages.GetAllLanguages();
    EXPECT_EQ(all, (std::vector<std::string>{"English", "German", "Russian"}));
    engine::Transform* container = windows->Canvas()->transform().Find("Container");
    ASSERT_NE(container, nullptr);
    std::vector<engine::GameObject*> screens;
    for (const game::Window* authored : game::Assets::LoadAll<game::Window>("UI/Windows")) {
        screens.push_back(engine::GameObject::Instantiate(*authored->gameObject(), container));
    }
    screens.push_back(game::Assets::Create<engine::GameObject>("Scenes/LoaderScreen"));
    for (const std::string& language : all) {
        languages.SetCurrentLanguage(language);
        for (engine::GameObject* screen : screens) {
            EXPECT_EQ(Faults(*screen, all), std::vector<std::string>{}) << screen->name() << " in " << language;
        }
    }
}

TEST_F(LocalizationTest, PickingALanguageSwitchesTheLabelsOnScreenAtOnce) {
    auto* label = engine::GameObject::Create("Label")->AddComponent<engine::Text>();
    label->gameObject()->AddComponent<game::LocalizedText>()->SetTerm("Play");
    EXPECT_EQ(label->text(), "PLAY");
    languages.SetCurrentLanguage("German");
    EXPECT_EQ(label->text(), "LOS");
    languages.SetCurrentLanguage("Russian");
    EXPECT_EQ(label->text(), "ИГРАТЬ");
    EXPECT_EQ(engine::PlayerPrefs::GetString(std::string(engine::Localization::kLanguageKey), ""), "Russian")
        << "the choice is kept";
}

}  // namespace
}  // namespace screenstest
