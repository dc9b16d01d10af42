// The canvas scales a 360x640 reference layout to the window.

#include <cmath>
#include <stdexcept>

#include "support/ui_fixture.h"

namespace uitest {
namespace {

// Lays out a canvas for various screens and checks its scale factor and its size in layout units,
// which is the screen size divided by that factor. A match of 0 follows the width, 1 the height,
// and values between blend the two. Other tests cover a fixed factor, refused sizes and the order
// of several canvases.
struct ScaleCase {
    engine::Vector2 screen;
    float match;
    float expected;
};

// The TEST_F cases below share this fixture but have no parameter, so they must not call
// GetParam().
class CanvasScalerTest : public UiTest, public ::testing::WithParamInterface<ScaleCase> {};

TEST_P(CanvasScalerTest, ScalesByWidthHeightOrABlend) {
    const ScaleCase& c = GetParam();
    engine::Canvas* canvas = MakeCanvas(c.screen);
    canvas->SetMatchWidthOrHeight(c.match);
    ui.LayOut();
    EXPECT_NEAR(canvas->scaleFactor(), c.expected, 1e-4f);
    EXPECT_NEAR(canvas->size().x, c.screen.x / c.expected, 1e-2f);
    EXPECT_NEAR(canvas->size().y, c.screen.y / c.expected, 1e-2f);
}

// A 720x640 screen is twice the reference width but exactly its height. Blended half and half this
// gives 2^0.5 * 1^0.5, about 1.414, and not the average of 1.5.
INSTANTIATE_TEST_SUITE_P(Screens, CanvasScalerTest,
                         ::testing::Values(ScaleCase{{360, 640}, 0, 1}, ScaleCase{{540, 960}, 0, 1.5f},
                                           ScaleCase{{1080, 1920}, 1, 3}, ScaleCase{{720, 640}, 0, 2},
                                           ScaleCase{{720, 640}, 1, 1}, ScaleCase{{720, 640}, 0.5f, std::sqrt(2.0f)}));

// Fitting the reference layout would give a factor of 3 here.
TEST_F(CanvasScalerTest, AConstantPixelSizeCanvasIgnoresTheScreen) {
    engine::Canvas* canvas = MakeCanvas({1080, 1920});
    canvas->SetUiScaleMode(engine::ScaleMode::ConstantPixelSize);
    canvas->SetConstantScaleFactor(2);
    ui.LayOut();
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 2);
    EXPECT_EQ(canvas->size(), engine::Vector2(540, 960));
}

TEST_F(CanvasScalerTest, RejectsSizesThatCannotScale) {
    engine::Canvas* canvas = MakeCanvas();
    EXPECT_THROW(canvas->SetReferenceResolution({0, 640}), std::invalid_argument);
    EXPECT_THROW(canvas->SetConstantScaleFactor(0), std::invalid_argument);
    EXPECT_THROW(ui.SetScreenSize({360, -1}), std::invalid_argument);
    EXPECT_EQ(canvas->referenceResolution(), engine::Vector2(360, 640));
}

// Front is created first, so only its higher sorting order can put it last.
TEST_F(CanvasScalerTest, CanvasesDrawInSortingOrder) {
    engine::Canvas* front = MakeCanvas({360, 640}, "Front");
    engine::Canvas* back = MakeCanvas({360, 640}, "Back");
    front->SetSortingOrder(10);
    const auto& lists = ui.BuildDrawLists();
    ASSERT_EQ(lists.size(), 2u);
    EXPECT_EQ(lists[0].canvas, back);
    EXPECT_EQ(lists[1].canvas, front);
    EXPECT_EQ(lists[1].sortingOrder, 10);
}

}  // namespace
}  // namespace uitest
