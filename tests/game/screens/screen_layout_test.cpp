// Every screen of the game reads well on two phones, a tablet and a phone on its side:
// each window template found in "UI/Windows" (a new one is checked without anyone adding
// it here) and the loading screen, laid out as the game lays them out, the window canvas
// scaling the 360x640 reference to the screen. What counts as a fault is written down in
// support/screen_layout.h: an element leaving the screen, a label cut short, two labels
// on top of each other.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "screens/main_window.h"
#include "support/screen_layout.h"
#include "support/screens_fixture.h"
#include "ui/window.h"
#include "util/assets.h"

namespace screenstest {
namespace {

class ScreenLayoutTest : public ScreensTest {
protected:
    // Lays the screen out at each size and lists what the player would see wrong.
    static void ExpectReadsWell(engine::Canvas& canvas, const engine::GameObject& screen, const std::string& name) {
        for (const engine::Vector2 size : uitest::kPhoneAndTabletSizes) {
            canvas.LayOut(size);
            EXPECT_THAT(uitest::LayoutFaults(screen, size), testing::IsEmpty()) << name << " at " << uitest::SizeName(size);
        }
    }
};

TEST_F(ScreenLayoutTest, EveryWindowReadsWellAtEverySize) {
    engine::Transform* container = windows->Canvas()->transform().Find("Container");
    ASSERT_NE(container, nullptr);
    const std::vector<game::Window*> templates = game::Assets::LoadAll<game::Window>("UI/Windows");
    ASSERT_FALSE(templates.empty());
    for (const game::Window* authored : templates) {
        game::Window* window = engine::GameObject::Instantiate(*authored, container);
        ASSERT_NE(window, nullptr);
        ExpectReadsWell(*windows->Canvas(), *window->gameObject(), authored->gameObject()->name());
        engine::GameObject::Destroy(window->gameObject());
    }
}

// The notice is hidden in the template, so the sweep above never lays it out.
TEST_F(ScreenLayoutTest, TheMainWindowReadsWellWithItsNoticeShown) {
    auto* main = windows->ShowWindow<game::MainWindow>();
    ASSERT_NE(main, nullptr);
    main->ShowNotice(game::MainWindow::SkippedLevelNotice(118));
    ExpectReadsWell(*windows->Canvas(), *main->gameObject(), "the main window with its notice");
}

TEST_F(ScreenLayoutTest, TheLoadingScreenReadsWellAtEverySize) {
    auto* loading = game::Assets::Create<engine::Canvas>("Scenes/LoaderScreen");
    ExpectReadsWell(*loading, *loading->gameObject(), "the loading screen");
}

}  // namespace
}  // namespace screenstest
