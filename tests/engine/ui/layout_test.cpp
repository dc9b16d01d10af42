// Rectangles placed by anchors, pivot, size and offsets, stretched with their parent,
// measured in screen pixels at the reference resolution and at larger windows.

#include <cmath>

#include "engine/ui/rect_transform.h"
#include "support/ui_fixture.h"

namespace uitest {
namespace {

using engine::Rect;
using engine::RectTransform;
using engine::Vector2;
using engine::Vector3;

void ExpectRect(const Rect& actual, const Rect& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.width, expected.width, 1e-3f);
    EXPECT_NEAR(actual.height, expected.height, 1e-3f);
}

struct LayoutCase {
    const char* what;
    RectSpec spec;
    Rect atReference;  // screen pixels on a 360x640 screen
};

class LayoutTest : public UiTest, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(LayoutTest, PlacesTheRectangleOnEveryScreenSize) {
    const LayoutCase& c = GetParam();
    for (float scale : {1.0f, 1.5f, 3.0f}) {
        SCOPED_TRACE(scale);
        engine::Canvas* canvas = MakeCanvas({360 * scale, 640 * scale});
        RectTransform* rect = MakeRect("Rect", *canvas, c.spec);
        ui.LayOut();
        ExpectRect(rect->WorldRect(), {c.atReference.x * scale, c.atReference.y * scale, c.atReference.width * scale,
                                       c.atReference.height * scale});
        engine::GameObject::Destroy(canvas->gameObject());
        Frames(1);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Anchors, LayoutTest,
    ::testing::Values(
        LayoutCase{"centred", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}}, {130, 295, 100, 50}},
        LayoutCase{"top-left corner", {{0, 1}, {0, 1}, {0, 1}, {10, -20}, {50, 30}}, {10, 590, 50, 30}},
        LayoutCase{"bottom-right with a centred pivot", {{1, 0}, {1, 0}, {0.5f, 0.5f}, {-40, 30}, {60, 20}},
                   {290, 20, 60, 20}},
        LayoutCase{"stretched with margins", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {-10, -10}, {-40, -60}},
                   {10, 20, 320, 580}},
        LayoutCase{"a strip along the bottom", {{0, 0}, {1, 0}, {0.5f, 0}, {0, 5}, {-20, 40}}, {10, 5, 340, 40}},
        LayoutCase{"a right half", {{0.5f, 0}, {1, 1}, {0, 0}, {0, 0}, {0, 0}}, {180, 0, 180, 640}}),
    [](const ::testing::TestParamInfo<LayoutCase>& param) {
        std::string name = param.param.what;
        for (char& ch : name) ch = std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
        return name;
    });

TEST_F(LayoutTest, ChildrenFollowTheirStretchedParent) {
    engine::Canvas* canvas = MakeCanvas();
    RectTransform* panel = MakeRect("Panel", *canvas, {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, -40}});
    RectTransform* corner = MakeRect("Corner", *panel, {{1, 1}, {1, 1}, {1, 1}, {0, 0}, {20, 20}});
    ui.LayOut();
    ExpectRect(corner->WorldRect(), {320, 600, 20, 20});

    ui.SetScreenSize({720, 640});  // wider, but the canvas matches width: 360 wide at scale 2
    Frames(1);
    ExpectRect(corner->WorldRect(), {640, 560, 40, 40});
    EXPECT_NEAR(canvas->size().y, 320, 1e-3f);
}

// The frame's layout pass runs only when something changed: each change below must still
// reach the rectangles below the one that changed.
TEST_F(LayoutTest, TheLayoutFollowsResizesReparentingActivationAndTheScreen) {
    engine::Canvas* canvas = MakeCanvas();
    RectTransform* panel = MakeRect("Panel", *canvas, {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, -40}});
    RectTransform* side = MakeRect("Side", *canvas, {{0, 0}, {0.5f, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
    RectTransform* corner = MakeRect("Corner", *panel, {{1, 1}, {1, 1}, {1, 1}, {0, 0}, {20, 20}});
    Frames(2);
    ExpectRect(corner->WorldRect(), {320, 600, 20, 20});

    panel->SetSizeDelta({-80, -80});
    Frames(1);
    ExpectRect(corner->WorldRect(), {300, 580, 20, 20});

    corner->transform().SetParent(&side->transform(), false);
    Frames(1);
    ExpectRect(corner->WorldRect(), {160, 620, 20, 20});

    side->gameObject()->SetActive(false);
    side->SetAnchorMax({0.25f, 1});
    side->gameObject()->SetActive(true);
    Frames(1);
    ExpectRect(corner->WorldRect(), {70, 620, 20, 20});

    // A place written straight into the Transform (a tween) is kept against the parent's
    // rectangle as it was, and follows that rectangle from then on.
    corner->transform().SetLocalPosition({0, 0, 0});
    Frames(1);
    side->SetAnchorMax({0.5f, 1});
    Frames(1);
    ExpectRect(corner->WorldRect(), {115, 300, 20, 20});

    ui.SetScreenSize({720, 1280});
    Frames(1);
    ExpectRect(corner->WorldRect(), {230, 600, 40, 40});
}

// A rectangle that only moved is placed again alone; one that moved and then, in the same
// frame, changed size or parent still takes everything below it along.
TEST_F(LayoutTest, AMoveThenAResizeOrANewParentInOneFramePlacesTheWholeBranch) {
    engine::Canvas* canvas = MakeCanvas();
    RectTransform* side = MakeRect("Side", *canvas, {{0, 0}, {0.5f, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
    RectTransform* card = MakeRect("Card", *canvas, {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, -40}});
    RectTransform* badge = MakeRect("Badge", *card, {{1, 1}, {1, 1}, {1, 1}, {0, 0}, {20, 20}});
    Frames(2);
    ExpectRect(badge->WorldRect(), {320, 600, 20, 20});

    card->transform().SetLocalScale({1, 1, 1});  // heard as a move
    card->SetSizeDelta({-80, -80});
    Frames(1);
    ExpectRect(badge->WorldRect(), {300, 580, 20, 20});

    card->transform().SetLocalScale({1, 1, 1});
    card->transform().SetParent(&side->transform(), false);
    Frames(1);
    ExpectRect(badge->WorldRect(), {120, 580, 20, 20});  // the side is 180 wide, the card 80 less

    card->SetAnchoredPosition({10, 0});  // a move alone: the badge comes along as it is
    Frames(1);
    ExpectRect(badge->WorldRect(), {130, 580, 20, 20});

    // Heard of through the card's move first, then written straight into its Transform in
    // the same frame: the written place still counts against the card as it is now, so
    // the badge follows the card's corner when the card grows.
    card->transform().SetLocalScale({1, 1, 1});
    badge->transform().SetLocalPosition({0, 0, 0});
    Frames(1);
    ExpectRect(badge->WorldRect(), {80, 300, 20, 20});
    card->SetSizeDelta({-40, -80});
    Frames(1);
    ExpectRect(badge->WorldRect(), {100, 300, 20, 20});
}

TEST_F(LayoutTest, OffsetsMoveOneEdgeAndKeepTheOther) {
    engine::Canvas* canvas = MakeCanvas();
    RectTransform* bar = MakeRect("Bar", *canvas, {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
    bar->SetOffsetMin({-100, -100});
    bar->SetOffsetMax({100, 100});
    ExpectRect(bar->WorldRect(), {-100, -100, 560, 840});
    bar->SetOffsetMin({10, 20});
    ExpectRect(bar->WorldRect(), {10, 20, 450, 720});
    EXPECT_EQ(bar->offsetMax(), Vector2(100, 100));
    EXPECT_EQ(bar->offsetMin(), Vector2(10, 20));
}

TEST_F(LayoutTest, ALocalPositionWrittenDirectlyBecomesTheAnchoredPosition) {
    engine::Canvas* canvas = MakeCanvas();
    RectTransform* icon = MakeRect("Icon", *canvas, {{0, 0}, {0, 0}, {0.5f, 0.5f}, {50, 60}, {10, 10}});
    // Local positions are measured from the parent's pivot (the canvas centre).
    icon->transform().SetLocalPosition({0, 0, 7});
    EXPECT_EQ(icon->anchoredPosition(), Vector2(180, 320));
    EXPECT_EQ(icon->anchoredPosition3D(), Vector3(180, 320, 7));
    Frames(1);
    EXPECT_EQ(icon->transform().localPosition(), Vector3(0, 0, 7));
    icon->SetAnchoredPosition3D({10, 20, -3});
    EXPECT_EQ(icon->transform().localPosition(), Vector3(10 - 180, 20 - 320, -3));
}

TEST_F(LayoutTest, ScreenPointsMapIntoScaledAndTurnedRectangles) {
    engine::Canvas* canvas = MakeCanvas({540, 960});
    RectTransform* dial = MakeRect("Dial", *canvas, At(180, 320, 100, 40));
    dial->transform().SetLocalEulerAngles({0, 0, 90});
    dial->transform().SetLocalScale({2, 2, 1});
    ui.LayOut();
    Vector2 local;
    // The centre of the screen is the dial's pivot; 30 screen pixels up are 30 / 1.5 / 2
    // units along the dial's own x axis, which now points up.
    ASSERT_TRUE(RectTransform::ScreenPointToLocalPointInRectangle(*dial, {270, 510}, local));
    EXPECT_NEAR(local.x, 10, 1e-3f);
    EXPECT_NEAR(local.y, 0, 1e-3f);
    EXPECT_TRUE(RectTransform::RectangleContainsScreenPoint(*dial, {270, 600}));   // 30 units along x
    EXPECT_FALSE(RectTransform::RectangleContainsScreenPoint(*dial, {340, 480}));  // 70 pixels aside: beyond y
    EXPECT_EQ(canvas->ScreenToCanvas({270, 480}), Vector2(0, 0));
    EXPECT_EQ(canvas->CanvasToScreen({-180, -320}), Vector2(0, 0));
}

}  // namespace
}  // namespace uitest
