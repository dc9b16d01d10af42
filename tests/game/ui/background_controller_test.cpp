// The dimmer's fades: reversals continue from the alpha reached, zero-time fades jump to
// their end, and the image is off only after a completed fade-out.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/resources/resources.h"
#include "engine/tween/ease.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_components.h"
#include "support/temp_dir.h"
#include "support/ui_fixture.h"
#include "ui/background_controller.h"
#include "ui/ui_window_components.h"
#include "util/assets.h"

namespace windowstest {
namespace {

using game::BackgroundController;

// The alpha of a fully shown dimmer. The prefab's own image colour has alpha 1, so this level
// comes from the controller.
constexpr float kMax = 0.787f;

class BackgroundControllerTest : public uitest::UiTest {
protected:
    // The type names must be registered and the resource root set before Make loads the prefab
    // that uses them.
    BackgroundControllerTest() {
        engine::RegisterUiComponents();
        engine::RegisterEaseNames();
        game::RegisterUiWindowComponents();
        engine::Resources::SetRoot(folder.Path());
    }

    // A dimmer with linear curves and the given fade times, initialised.
    BackgroundController& Make(float showTime, float hideTime) {
        // The file has to exist before Create looks up "Dimmer" under the resource root.
        engine_test::WriteText(folder.Path() / "Dimmer.prefab.json",
                               R"({"components": [{"type": "RectTransform"}, {"type": "Image", "color": [0, 0, 0, 1]},
                                   {"type": "BackgroundController", "_backgroundImage": "",
                                    "_showCurve": [[0, 0, 1, 1], [1, 1, 1, 1]], "_hideCurve": [[0, 0, 1, 1], [1, 1, 1, 1]],
                                    "_showTime": )" + std::to_string(showTime) + R"(, "_hideTime": )" +
                                   std::to_string(hideTime) + "}]}");
        MakeCanvas();
        auto* dimmer = game::Assets::Create<BackgroundController>("Dimmer");
        dimmer->Init();
        // Alpha and the tests read through this pointer, so Make must run before either.
        image = dimmer->GetComponent<engine::Image>();
        return *dimmer;
    }
    float Alpha() const { return image->color().a; }

    engine_test::TempDir folder;
    engine::Image* image = nullptr;
};

// A reversal starts the opposite fade at one minus the progress reached, which keeps the alpha
// where it was: 0.3 of the fade-in becomes 0.7 of the fade-out.
TEST_F(BackgroundControllerTest, StartsHiddenAndAReversalAtThirtyPercentContinuesFromSeventy) {
    BackgroundController& dimmer = Make(1, 1);
    EXPECT_EQ(Alpha(), 0);
    EXPECT_FALSE(image->enabled());

    dimmer.Show();
    EXPECT_TRUE(image->enabled());
    Frames(3);  // 0.3 s of 1 s
    EXPECT_NEAR(Alpha(), 0.3f * kMax, 1e-5f);
    dimmer.Hide();
    EXPECT_FALSE(dimmer.ShowInProgress());
    EXPECT_TRUE(dimmer.HideInProgress());
    EXPECT_NEAR(dimmer.CurrentProgress(), 0.7f, 1e-5f);
    EXPECT_NEAR(Alpha(), 0.3f * kMax, 1e-5f);  // no jump
    // One more frame takes the fade-out from 0.7 to 0.8, leaving 0.2 of the full alpha.
    Frames(1);
    EXPECT_NEAR(Alpha(), 0.2f * kMax, 1e-5f);
    EXPECT_TRUE(image->enabled());  // on until the fade-out completes

    dimmer.Show();  // and back again, at 80 % of the fade-out
    EXPECT_NEAR(dimmer.CurrentProgress(), 0.2f, 1e-5f);
    EXPECT_NEAR(Alpha(), 0.2f * kMax, 1e-5f);
    // Only eight frames are needed from 0.2; the extra two show that the alpha stops exactly at
    // its maximum.
    Frames(10);
    EXPECT_EQ(Alpha(), kMax);
    EXPECT_FALSE(dimmer.ShowInProgress());

    dimmer.Hide();
    Frames(5);
    EXPECT_TRUE(image->enabled());
    // Eleven frames in all for a fade of ten, so rounding in the summed frame times cannot leave
    // it unfinished.
    Frames(6);
    EXPECT_EQ(Alpha(), 0);
    EXPECT_FALSE(image->enabled());
    EXPECT_FALSE(dimmer.HideInProgress());
}

// No frame runs in this test, so Show and Hide must set the final state themselves.
TEST_F(BackgroundControllerTest, ZeroTimeFadesSetTheEndValueAtOnce) {
    BackgroundController& dimmer = Make(0, 0);
    dimmer.Show();
    EXPECT_EQ(Alpha(), kMax);
    EXPECT_TRUE(image->enabled());
    EXPECT_FALSE(dimmer.ShowInProgress());
    dimmer.Hide();
    EXPECT_EQ(Alpha(), 0);
    EXPECT_FALSE(image->enabled());
    EXPECT_FALSE(dimmer.HideInProgress());
}

TEST_F(BackgroundControllerTest, ShowingWhenShownFadesInAgainFromTheCurvesStart) {
    BackgroundController& dimmer = Make(1, 1);
    dimmer.Show();
    Frames(12);
    ASSERT_EQ(Alpha(), kMax);
    // No fade is running now, so there is no progress to continue from and the alpha drops to 0
    // first.
    dimmer.Show();
    EXPECT_EQ(Alpha(), 0);
    EXPECT_TRUE(dimmer.ShowInProgress());
    dimmer.Show();  // while fading in: nothing
    // Five frames of a tenth of a second bring the restarted fade to its middle.
    Frames(5);
    EXPECT_NEAR(Alpha(), 0.5f * kMax, 1e-5f);
}

}  // namespace
}  // namespace windowstest
