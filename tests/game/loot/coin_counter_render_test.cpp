// The coin counter drawn by the real renderer, offscreen: its icon shows the coin that
// its own camera films far outside the world.

#include <gtest/gtest.h>

#include "engine/render/light.h"
#include "engine/render/renderer.h"
#include "engine/ui/rect_transform.h"
#include "engine/window/window.h"
#include "loot/coins_counter_window.h"
#include "support/render_fixture.h"
#include "support/screens_fixture.h"

namespace screenstest {
namespace {

class CoinCounterRenderTest : public ScreensTest {
protected:
    static constexpr int kWidth = 540;
    static constexpr int kHeight = 960;

    CoinCounterRenderTest() {
        camera->backgroundColor = {0.2f, 0.4f, 0.9f, 1};
        engine::GameObject::Create("Sun")->AddComponent<engine::Light>()->transform().SetEulerAngles({50, -30, 0});
    }

    // The screen pixel at the centre of a UI element.
    engine::Color CentreOf(const engine::Component& element) const {
        const engine::Rect area = element.GetComponent<engine::RectTransform>()->WorldRect();
        const int x = static_cast<int>(area.x + area.width * 0.5f);
        const int y = static_cast<int>(area.y + area.height * 0.5f);
        return renderer.CaptureScreen().At(x, kHeight - 1 - y);
    }

    engine::Window window{rendertest::Offscreen(kWidth, kHeight)};
    engine::Renderer renderer{engine, window};
};

TEST_F(CoinCounterRenderTest, TheIconShowsTheGoldCoinItsCameraFilms) {
    auto* counter = windows->ShowWindow<game::CoinsCounterWindow>();
    ASSERT_NE(counter, nullptr);
    Frames(12, 0.05);  // the spin has settled, face on
    const engine::Color coin = CentreOf(*counter->_coinCounter);
    EXPECT_GT(coin.r, 0.7f);
    EXPECT_GT(coin.g, 0.5f);
    EXPECT_LT(coin.b, 0.45f) << "gold, not the sky behind the counter";

    counter->Hide();
    Frames(2, 0.05);
    EXPECT_TRUE(rendertest::Near(CentreOf(*counter->_coinCounter), {0.2f, 0.4f, 0.9f, 1}, 0.05f))
        << "hidden, the counter shows nothing";
}

}  // namespace
}  // namespace screenstest
