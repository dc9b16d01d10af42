// The main screen: a click on Play launches the level and hides the screen; the shop and
// settings buttons stay absent until their screens exist.

#include <gtest/gtest.h>

#include "engine/ui/rect_transform.h"
#include "screens/main_window.h"
#include "support/screens_fixture.h"

namespace screenstest {
namespace {

class MainWindowTest : public ScreensTest {
protected:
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
    session().AddEarnedCoins(7);
    auto* main = windows->ShowWindow<game::MainWindow>();
    ASSERT_NE(main, nullptr);
    EXPECT_FALSE(main->_shopButton->gameObject()->activeInHierarchy());
    EXPECT_FALSE(main->_settingsButton->gameObject()->activeInHierarchy());
    Frames(1, 0.02);
    EXPECT_EQ(launches, 0);

    ClickOn(*main->_playButton);
    EXPECT_EQ(launches, 1);
    EXPECT_EQ(session().EarnedCoins(), 0) << "a launch starts the level's tally afresh";
    EXPECT_FALSE(main->IsVisible());
}

}  // namespace
}  // namespace screenstest
