// The button a gamepad's A (or Enter) presses: every window template under "UI/Windows"
// names one that the template resolves, or says with null that it has none (a new window
// is checked without anyone adding it here). The press goes to the topmost window that
// has a usable default, passing over overlays such as the coin counter.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <typeinfo>

#include "loot/coins_counter_window.h"
#include "screens/pause_window.h"
#include "support/screens_fixture.h"
#include "ui/window.h"
#include "util/assets.h"

namespace screenstest {
namespace {

namespace fs = std::filesystem;

// The template's entry for its window component, or null.
const nlohmann::json* WindowEntry(const nlohmann::json& root, const std::string& windowClass) {
    if (!root.contains("components")) return nullptr;
    for (const nlohmann::json& component : root["components"]) {
        if (component.value("type", "") == windowClass) return &component;
    }
    return nullptr;
}

class DefaultButtonTest : public ScreensTest {};

TEST_F(DefaultButtonTest, EveryWindowTemplateNamesItsDefaultButtonOrSaysItHasNone) {
    const fs::path folder = fs::path(TRIFORM_TEST_ASSETS) / "Resources" / "UI" / "Windows";
    int checked = 0;
    for (const fs::directory_entry& file : fs::directory_iterator(folder)) {
        const std::string name = file.path().filename().string();
        const std::string suffix = ".prefab.json";
        if (name.size() <= suffix.size() || name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0) continue;
        const std::string stem = name.substr(0, name.size() - suffix.size());
        SCOPED_TRACE(name);
        const auto* authored = game::Assets::Load<engine::GameObject>("UI/Windows/" + stem);
        const game::Window* window = authored->GetComponent<game::Window>();
        ASSERT_NE(window, nullptr) << "a window template's root holds a window";
        const nlohmann::json json = nlohmann::json::parse(std::ifstream(file.path()));
        const nlohmann::json* entry = WindowEntry(json, game::WindowClassName(typeid(*window)));
        ASSERT_NE(entry, nullptr);
        ASSERT_TRUE(entry->contains("_defaultButton"))
            << "names no default button: set \"_defaultButton\" to the path of the button a gamepad's A "
               "presses, or to null when the window has none";
        if (!(*entry)["_defaultButton"].is_null()) {
            EXPECT_NE(window->DefaultButton(), nullptr);
        }
        ++checked;
    }
    EXPECT_GT(checked, 0) << "no window templates found in " << folder;
}

TEST_F(DefaultButtonTest, APressGoesToTheTopmostWindowWithAUsableDefault) {
    windows->ShowWindow<game::CoinsCounterWindow>();
    EXPECT_FALSE(windows->PressDefaultButton()) << "the coin counter names none";

    auto* pause = windows->ShowWindow<game::PauseWindow>(nullptr);
    ASSERT_NE(pause, nullptr);
    engine.RunFrames(2, 0.02);
    ASSERT_TRUE(pause->IsVisible());
    pause->_resumeButton->SetInteractable(false);
    EXPECT_FALSE(windows->PressDefaultButton()) << "a default that cannot be pressed is no default";
    EXPECT_TRUE(pause->IsVisible());

    pause->_resumeButton->SetInteractable(true);
    EXPECT_TRUE(windows->PressDefaultButton());
    engine.RunFrames(2, 0.02);
    EXPECT_FALSE(pause->IsVisible()) << "Resume was pressed";
}

}  // namespace
}  // namespace screenstest
