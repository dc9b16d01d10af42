// The game's own UI root and demo windows load from the shipped resources and work.

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/resources/resources.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/ui_components.h"
#include "startup/game_components.h"
#include "support/ui_fixture.h"
#include "ui/ui_demo_windows.h"
#include "ui/windows_controller.h"
#include "util/assets.h"

namespace windowstest {
namespace {

class ShippedWindowsTest : public uitest::UiTest {
protected:
    ShippedWindowsTest() {
        // The shipped folder holds every screen of the game, so the game's components are needed.
        game::RegisterAllComponents();
        engine::Resources::SetRoot(std::filesystem::path(TRIFORM_TEST_ASSETS) / "Resources");
        ui.SetScreenSize({540, 960});
        input.SetScreenSize(540, 960);
    }
};

TEST_F(ShippedWindowsTest, TheUiRootShowsTheDemoWindowsAndTheDimmerClosesThePopUp) {
    auto* windows = game::Assets::Create<game::WindowsController>("Main/Windows");
    windows->Init();
    EXPECT_EQ(windows->Canvas()->planeDistance(), 1);
    EXPECT_EQ(windows->Canvas()->sortingOrder(), 10);

    game::UiDemoWindow* demo = windows->ShowWindow<game::UiDemoWindow>();
    ASSERT_NE(demo, nullptr);
    EXPECT_EQ(demo->gameObject()->GetComponentInChildren<engine::Dropdown>()->options().size(), 3u);
    ASSERT_NE(windows->ShowWindow<game::UiDemoPopupWindow>(), nullptr);
    Frames(5);
    EXPECT_EQ(windows->GetTopmostWindowName(), "UiDemoPopupWindow");

    input.MovePointer({20, 20});  // a corner: the dimmer, above the demo window
    input.PressButton(0);
    Frames(1);
    input.ReleaseButton(0);
    Frames(1);
    EXPECT_EQ(windows->GetTopmostWindowName(), "UiDemoWindow");
    EXPECT_EQ(windows->GetWindow<game::UiDemoPopupWindow>(), nullptr);
}

}  // namespace
}  // namespace windowstest
