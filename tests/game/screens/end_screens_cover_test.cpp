// Nothing of the race shows through the win and lose cards: the opponent's name plate,
// drawn right behind a card, leaves the card's pixels exactly as they are without it.

#include <gtest/gtest.h>

#include <optional>

#include "engine/ui/software_rasterizer.h"
#include "engine/ui/ui_texture.h"
#include "opponents/nickname_generator.h"
#include "screens/lose_window.h"
#include "screens/win_window.h"
#include "support/screen_layout.h"
#include "support/screens_fixture.h"

namespace screenstest {
namespace {

class EndScreensCoverTest : public ScreensTest {
protected:
    EndScreensCoverTest() {
        Frames(2);  // the camera rig settles
        // The opponent straight ahead of the camera, so its plate lies mid-screen.
        engine::GameObject* opponent = game::Assets::Create<engine::GameObject>("Objects/Opponent/Opponent");
        nickname = opponent->GetComponentInChildren<game::NicknameGenerator>();
        nickname->SetName("CloudHopper");
        const engine::Transform& eye = camera->transform();
        opponent->transform().SetPosition(eye.position() + eye.forward() * 12.0f - nickname->transform().localPosition());
    }

    engine::UiTexture Screen() {
        engine::UiTexture picture("screen", 540, 960);
        engine::Rasterize(ui.BuildDrawLists(), picture);
        return picture;
    }

    // The card's pixels over the plate, with the plate behind and without it.
    void ExpectTheCardCoversThePlate(const engine::RectTransform& card) {
        Frames(1);
        ASSERT_TRUE(nickname->_background->gameObject()->activeInHierarchy()) << "the plate shows";
        const std::optional<engine::Rect> plate = uitest::DrawnBounds(*nickname->_view);
        ASSERT_TRUE(plate.has_value());
        const engine::Rect under = card.WorldRect();
        ASSERT_EQ(under.Intersect(*plate), *plate) << "the plate lies inside the card";
        const engine::UiTexture with = Screen();
        nickname->_view->SetActive(false);
        const engine::UiTexture without = Screen();
        int differing = 0;
        for (int y = static_cast<int>(plate->yMin()); y < static_cast<int>(plate->yMax()); ++y) {
            for (int x = static_cast<int>(plate->xMin()); x < static_cast<int>(plate->xMax()); ++x) {
                differing += with.GetPixel(x, y) == without.GetPixel(x, y) ? 0 : 1;
            }
        }
        EXPECT_EQ(differing, 0) << "pixels of the card where the plate shows through";
    }

    game::NicknameGenerator* nickname = nullptr;
};

TEST_F(EndScreensCoverTest, TheWinCardHidesTheNamePlateBehindIt) {
    auto* win = windows->ShowWindow<game::WinWindow>();
    ASSERT_NE(win, nullptr);
    ExpectTheCardCoversThePlate(*win->transform().Find("Card")->gameObject()->GetComponent<engine::RectTransform>());
}

TEST_F(EndScreensCoverTest, TheLoseCardHidesTheNamePlateBehindIt) {
    auto* lose = windows->ShowWindow<game::LoseWindow>();
    ASSERT_NE(lose, nullptr);
    ExpectTheCardCoversThePlate(*lose->transform().Find("Card")->gameObject()->GetComponent<engine::RectTransform>());
}

}  // namespace
}  // namespace screenstest
