// The main screen: a click on Play launches the level and hides the screen; Shop opens
// the market and Settings the settings.

#include <gtest/gtest.h>

#include "engine/ui/rect_transform.h"
#include "market/market_ui.h"
#include "screens/settings_window.h"
#include "screens/main_window.h"
#include "support/screens_fixture.h"

namespace screenstest {
namespace {

// ClickOn drives the main window through the pointer and the frame loop, so the button has to be
// laid out where the pointer lands, not merely have a handler.
class MainWindowTest : public ScreensTest {
protected:
    // The target needs a RectTransform, which is used without a null check. A rect with x 100 and
    // width 80 puts the pointer at x 140. Press and release get a frame apiece, so the screen sees
    // the button down before it sees it up.
    void ClickOn(const engine::Component& target) {
        const engine::Rect area = target.GetComponent<engine::RectTransform>()->WorldRect();
        input.MovePointer({area.x + area.width * 0.5f, area.y + area.height * 0.5f});
        input.PressButton(0);
        Frames(1, 0.02);
        input.ReleaseButton(0);
        Frames(1, 0.02);
    }
};

TEST_F(MainWindowTest, PlayLaunchesTheLevelAndTheScreenGoes) {
    int launches = 0;
    loop->OnLaunch.Subscribe([&] { ++launches; });
    // Seven coins go in first, so the zero read after the launch shows a reset and not just an
    // untouched tally.
    session().AddEarnedCoins(7);
    auto* main = windows->ShowWindow<game::MainWindow>();
    ASSERT_NE(main, nullptr);
    Frames(1, 0.02);
    EXPECT_EQ(launches, 0);

    ClickOn(*main->_playButton);
    EXPECT_EQ(launches, 1);
    EXPECT_EQ(session().EarnedCoins(), 0) << "a launch starts the level's tally afresh";
    EXPECT_FALSE(main->IsVisible());
}

TEST_F(MainWindowTest, ShopOpensTheMarketAndSettingsTheSettings) {
    auto* main = windows->ShowWindow<game::MainWindow>();
    ASSERT_NE(main, nullptr);
    Frames(1, 0.02);

    ClickOn(*main->_shopButton);
    Frames(1, 0.3);  // the market slides in
    auto* market = windows->GetWindow<game::MarketUI>();
    ASSERT_NE(market, nullptr);
    EXPECT_TRUE(windows->IsWindowVisible<game::MarketUI>());
    EXPECT_EQ(market->SectionsCount(), 2) << "a tab per section of the shipped market";
    EXPECT_EQ(market->ActiveSection(), 0);
    // The market is closed and given 0.4 s to leave before the next click, which has to reach the
    // main window's own button.
    market->Close();
    Frames(4, 0.1);  // it slides out and goes

    ClickOn(*main->_settingsButton);
    Frames(1, 0.3);
    EXPECT_TRUE(windows->IsWindowVisible<game::SettingsWindow>());
}

}  // namespace
}  // namespace screenstest
