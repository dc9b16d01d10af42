// Screen indicators, the anchor to a scene object and the canvas conversion, seen through
// an orthographic camera on which one world unit is 64 canvas units.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/g.h"
#include "app/game_loop.h"
#include "app/level.h"
#include "app/session.h"
#include "engine/core/errors.h"
#include "engine/render/camera.h"
#include "engine/resources/resources.h"
#include "engine/templates/component_registry.h"
#include "engine/tween/ease.h"
#include "engine/ui/ui_components.h"
#include "support/temp_dir.h"
#include "support/ui_fixture.h"
#include "ui/anchor_to_target.h"
#include "ui/canvas_extensions.h"
#include "ui/screen_indicator_window.h"
#include "ui/screenbound_indicator_window.h"
#include "ui/ui_window_components.h"
#include "ui/windows_controller.h"
#include "util/assets.h"

namespace windowstest {
namespace {

// Positions come out of a projection: equal to a thousandth of a canvas unit.
template <class V>
bool Close(const V& a, const V& b) {
    // Works for Vector2 and Vector3 alike, as long as both arguments have the same type.
    return glm::distance(a, b) < 1e-3f;
}
MATCHER_P(Near, expected, "") { return Close(arg, expected); }

using engine::Vector2;
using engine::Vector3;
using game::BaseScreenIndicatorWindow;
using game::ScreenboundIndicatorWindow;

// A waypoint the test places by hand.
class TestWaypoint final : public game::IScreenIndicatorWaypoint {
public:
    // The sprite is not owned and may be null, which the edge test uses to check that such a
    // waypoint gets no icon.
    TestWaypoint(Vector3 position, float scale, engine::Sprite* sprite) : position_(position), scale_(scale), sprite_(sprite) {}
    engine::Sprite* Sprite() const override { return sprite_; }
    std::string Text() const override { return "boss"; }
    // Lifts the icon by one world unit, or 64 canvas units. A waypoint at y = -1 therefore has its
    // icon at the canvas centre height.
    float YOffset() const override { return 1; }
    float Scale() const override { return scale_; }
    Vector3 GetCurrentPosition() const override { return position_; }

private:
    Vector3 position_;
    float scale_;
    engine::Sprite* sprite_;
};

// A level, here only for its player.
class TestLevel : public game::Level {
public:
    game::LevelType Type() const override { return game::LevelType::BOSS; }
};

// An indicator window: a full-screen rectangle with an inactive icon template (an image
// and a label) and, for the screen-bound one, an arrow template.
const char* kIndicatorTemplate = R"({
  "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
                 {"type": "TYPE", "_containerTpl": "Icon" EXTRA}],
  "children": [
    {"name": "Icon", "components": [{"type": "RectTransform", "sizeDelta": [40, 40]}],
     "children": [{"name": "Image", "components": [{"type": "RectTransform"}, {"type": "Image"}]},
                  {"name": "Label", "components": [{"type": "RectTransform"}, {"type": "Text"}]}]},
    {"name": "Arrow", "components": [{"type": "RectTransform", "sizeDelta": [20, 20]}, {"type": "Image"}]}
  ]})";

// The game's service root with a window manager on a 360x640 canvas and a game loop whose
// session builds TestLevel as level 3.
class IndicatorsTest : public uitest::UiTest {
protected:
    // The order matters: component names are registered and prefab files written first, then the
    // resource root is set, and only then is anything created from those files. The service root
    // gets its windows and its initialised game loop before a test builds an indicator.
    IndicatorsTest() {
        engine::RegisterUiComponents();
        engine::RegisterEaseNames();
        game::RegisterUiWindowComponents();
        // The name must match the type in the level file written below, or the session could not
        // build this level.
        engine::ComponentRegistry::Register<TestLevel>("IndicatorTestLevel");
        // Writing the level file needs its directory to be there already.
        std::filesystem::create_directories(folder.Path() / "Levels");
        engine_test::WriteText(folder.Path() / "Levels/Level3.prefab.json",
                               R"({"components": [{"type": "IndicatorTestLevel"}]})");
        engine_test::WriteText(folder.Path() / "UiRoot.prefab.json",
                               R"({"components": [{"type": "Canvas"}, {"type": "WindowsController", "_canvas": ""}]})");
        engine_test::WriteText(folder.Path() / "Dot.shape.json", R"({"shape": "circle", "size": 16})");
        WriteIndicator("Screenbound", "ScreenboundIndicatorWindow", R"(, "_arrowTpl": "Arrow")");
        WriteIndicator("Free", "ScreenIndicatorWindow", "");
        engine_test::WriteText(folder.Path() / "Waypoint.prefab.json",
                               R"({"components": [{"type": "ScreenIndicatorWaypoint", "_sprite": "@res:Dot",
                                   "_text": "here", "_scale": 1.5}]})");
        engine::Resources::SetRoot(folder.Path());
        // Fixes the canvas at 360x640, so its half sizes of 180 and 320 are the edges used in the
        // expected positions.
        ui.SetScreenSize({360, 640});
        auto* windows = game::Assets::Create<game::WindowsController>("UiRoot");
        canvas = windows->Canvas();
        ui.LayOut();
        root = engine::GameObject::Create("G")->AddComponent<game::G>();
        root->SetWindows(windows);
        loop = engine::GameObject::Create("Game")->AddComponent<game::GameLoop>();
        loop->Init();
        root->SetGame(loop);
        auto* cameraObject = engine::GameObject::Create("Camera");
        camera = cameraObject->AddComponent<engine::Camera>();
        camera->isMainCamera = true;
        // The view keeps its default size, which is a half height of 5 world units: 320 / 5 gives
        // the 64 canvas units per world unit.
        camera->orthographic = true;
        camera->SetAspect(360.0f / 640.0f);
        dot = engine::Resources::Load<engine::Sprite>("Dot");
    }
    // The list is static and outlives the fixture, while the waypoints in it are local to a test.
    // Left in place, the pointers would carry over into the next test.
    ~IndicatorsTest() override { BaseScreenIndicatorWindow::ActiveScreenboundWaypoints.clear(); }

    // Fills the two placeholders of the template. The search for " EXTRA" includes the space
    // before it, so an empty extra leaves plain valid JSON.
    void WriteIndicator(const std::string& file, const std::string& type, const std::string& extra) const {
        std::string text = kIndicatorTemplate;
        text.replace(text.find("TYPE"), 4, type);
        text.replace(text.find(" EXTRA"), 6, extra);
        engine_test::WriteText(folder.Path() / (file + ".prefab.json"), text);
    }
    template <class T>
    T* MakeWindow(const std::string& file) {
        // Placed under the canvas, so the window's stretched rectangle covers the full screen. The
        // prefab file for this name must have been written by the constructor.
        return engine::GameObject::Instantiate(*engine::Resources::Load<T>(file), &canvas->transform());
    }
    // The session's running level, with its player's vehicle.
    engine::GameObject* RunLevelWithPlayer() const {
        // The level has to be the session's own: the player is attached to what CreateLevel just
        // made, and the vehicle's position is left to the test.
        loop->Session()->CreateLevel(3);
        auto* player = engine::GameObject::Create("Vehicle");
        loop->Session()->Level()->_player = player;
        return player;
    }
    // Measured from the canvas centre, so (0, 0) is the middle of the screen.
    static Vector2 Position(const game::ScreenWaypoint& icon) { return icon.Transform->anchoredPosition(); }

    engine_test::TempDir folder;
    engine::Canvas* canvas = nullptr;
    game::G* root = nullptr;
    game::GameLoop* loop = nullptr;
    engine::Camera* camera = nullptr;
    engine::Sprite* dot = nullptr;
};

TEST_F(IndicatorsTest, TheCanvasPositionCentresTheViewportOnTheCanvas) {
    // Each world unit is 64 canvas units from the centre, so (1, -2) becomes (64, -128); the depth
    // of 10 drops out.
    EXPECT_THAT(game::WorldToCanvasPosition(*canvas, {1, -2, 10}), Near(Vector3{64, -128, 0}));
    auto* other = engine::GameObject::Create("Other")->AddComponent<engine::Camera>();
    other->orthographic = true;
    // Twice the default half height halves the scale to 32 canvas units per world unit.
    other->orthographicSize = 10;
    other->SetAspect(360.0f / 640.0f);
    EXPECT_THAT(game::WorldToCanvasPosition(*canvas, {1, -2, 10}, other), Near(Vector3{32, -64, 0}));
    // The other camera still exists but is not marked as main, so the call without a camera has
    // nothing to fall back on.
    camera->isMainCamera = false;
    EXPECT_THROW(game::WorldToCanvasPosition(*canvas, {0, 0, 10}), engine::NullReferenceException);
}

TEST_F(IndicatorsTest, OnlyTheTwoNearestScreenboundWaypointsGetIcons) {
    auto* window = MakeWindow<ScreenboundIndicatorWindow>("Screenbound");
    // The window stands at the screen's centre, (180, 320, 0) in world space.
    TestWaypoint far({-1, 0, 10}, 1, dot), near({1, 0, 10}, 1, dot), middle({0, 0, 10}, 1, dot);
    // Seen from x = 180, the order by distance is near, middle, far. They are listed in another
    // order so that the result depends on sorting, not on position in the list.
    BaseScreenIndicatorWindow::ActiveScreenboundWaypoints = {&far, &near, &middle};
    Frames(1);
    const auto& icons = window->Containers;
    // The third waypoint has a container too; it is merely inactive.
    ASSERT_EQ(icons.size(), 3u);
    EXPECT_TRUE(icons[0].Instance->activeSelf());
    EXPECT_TRUE(icons[1].Instance->activeSelf());
    EXPECT_FALSE(icons[2].Instance->activeSelf());
    EXPECT_THAT(Position(icons[0]), Near(Vector2{64, 64}));  // nearest first; one unit up for YOffset
    EXPECT_THAT(Position(icons[1]), Near(Vector2{0, 64}));
    EXPECT_EQ(icons[0].Text->text(), "boss");
    EXPECT_EQ(icons[0].Image->sprite(), dot);
    // All the icons are on screen, so no arrow is needed.
    EXPECT_FALSE(window->Arrows()[0]->gameObject()->activeSelf());
}

TEST_F(IndicatorsTest, IconsShrinkWithDistanceAndOffScreenOnesSitAtThePaddedEdgeWithAnArrow) {
    struct Case {
        float distance, factor;
    };
    // The factor falls linearly by 0.05 per world unit and stops at one half: a distance of 5
    // gives 1 - 0.25 = 0.75, and 30 gives the same as 10.
    for (const Case c : {Case{0, 1}, Case{5, 0.75f}, Case{10, 0.5f}, Case{30, 0.5f}}) {
        EXPECT_FLOAT_EQ(ScreenboundIndicatorWindow::SizeFactor(c.distance), c.factor) << c.distance;
    }

    auto* window = MakeWindow<ScreenboundIndicatorWindow>("Screenbound");
    TestWaypoint onScreen({0, -1, 10}, 2, dot);  // its point is (0, 0, 10)
    BaseScreenIndicatorWindow::ActiveScreenboundWaypoints = {&onScreen};
    // A level that is not the session's does not count, however near its player is.
    auto* stray = engine::GameObject::Create("StrayVehicle");
    // Exactly at the waypoint's point, so if this player counted, the factor would be 1 instead of
    // 0.5.
    stray->transform().SetPosition({0, 0, 10});
    engine::GameObject::Create("StrayLevel")->AddComponent<TestLevel>()->_player = stray;
    Frames(1);
    // This reference is used across several frames. It stays valid because there is never more
    // than one waypoint, so the container list does not grow.
    const game::ScreenWaypoint& icon = window->Containers[0];
    EXPECT_FLOAT_EQ(icon.Image->transform().localScale().x, 0.5f * 2) << "no level runs: the smallest icon";

    engine::GameObject* player = RunLevelWithPlayer();
    // Five units from the point at depth 10, which gives the factor 0.75. The waypoint's own scale
    // of 2 multiplies it, for the image and for the label's offset of 32.
    player->transform().SetPosition({0, 0, 5});
    Frames(1);
    EXPECT_FLOAT_EQ(icon.Image->transform().localScale().x, 0.75f * 2);
    EXPECT_FLOAT_EQ(icon.Text->rectTransform()->anchoredPosition().x, 0.75f * 32 * 2);
    EXPECT_THAT(Position(icon), Near(Vector2{0, 0}));
    EXPECT_FALSE(window->Arrows()[0]->gameObject()->activeSelf());

    TestWaypoint offScreen({10, -1, 10}, 2, dot);  // 640 canvas units to the right
    BaseScreenIndicatorWindow::ActiveScreenboundWaypoints = {&offScreen};
    // The player moves along with the waypoint to keep the distance at 5, so the changes below
    // come from being off screen and not from the factor.
    player->transform().SetPosition({10, 0, 5});
    Frames(1);
    // The point would be at x = 640; it is held 50 units inside the right edge at 180.
    EXPECT_THAT(Position(icon), Near(Vector2{180 - 50, 0}));
    // At the edge the waypoint's own scale of 2 no longer applies, only the distance factor.
    EXPECT_FLOAT_EQ(icon.Image->transform().localScale().x, 0.75f);
    engine::RectTransform* arrow = window->Arrows()[0];
    ASSERT_TRUE(arrow->gameObject()->activeSelf());
    // The arrow stands 100 units times the factor beyond the icon: 130 + 75 = 205.
    EXPECT_THAT(arrow->anchoredPosition(), Near(Vector2{130 + 0.75f * 100, 0}));
    EXPECT_NEAR(arrow->transform().localEulerAngles().z, 0, 1e-3f);  // pointing right, outwards

    TestWaypoint above({0, 20, 10}, 1, dot);
    BaseScreenIndicatorWindow::ActiveScreenboundWaypoints = {&above};
    Frames(1);
    // The vertical padding is larger than the horizontal one: 150 units below the top edge at 320.
    EXPECT_THAT(Position(icon), Near(Vector2{0, 320 - 150}));
    // The angle turns counterclockwise from the right, so 90 degrees points up.
    EXPECT_NEAR(arrow->transform().localEulerAngles().z, 90, 1e-3f);

    // On screen but without a sprite. The icon goes off, and so does the arrow left over from the
    // previous waypoint.
    TestWaypoint noSprite({0, 0, 10}, 1, nullptr);
    BaseScreenIndicatorWindow::ActiveScreenboundWaypoints = {&noSprite};
    Frames(1);
    EXPECT_FALSE(icon.Instance->activeSelf());
    EXPECT_FALSE(arrow->gameObject()->activeSelf());
}

// These waypoints are components that enter and leave ActiveWaypoints as they are switched on and
// off; the test never touches the list. Icons belong to slots rather than waypoints, so the
// remaining waypoint moves into slot 0 and the spare icon is hidden, not destroyed.
TEST_F(IndicatorsTest, ADisabledWaypointLosesItsIconNextFrameAndIconsAreKept) {
    auto* window = MakeWindow<game::ScreenIndicatorWindow>("Free");
    auto* first = engine::GameObject::Instantiate(*engine::Resources::Load<engine::GameObject>("Waypoint"));
    auto* second = engine::GameObject::Instantiate(*engine::Resources::Load<engine::GameObject>("Waypoint"));
    first->transform().SetPosition({1, 0, 10});
    second->transform().SetPosition({-1, 0, 10});
    Frames(1);
    const auto& icons = window->Containers;
    ASSERT_EQ(icons.size(), 2u);
    EXPECT_THAT(Position(icons[0]), Near(Vector2{64, 0}));
    // This window scales the whole icon by the waypoint's scale, while the screen-bound one scales
    // the image inside it.
    EXPECT_THAT(icons[0].Transform->transform().localScale(), Near(Vector3{1.5f, 1.5f, 1.5f}));
    EXPECT_EQ(icons[1].Text->text(), "here");

    first->SetActive(false);
    // Switching a waypoint off changes no icon by itself; the window catches up in its next frame.
    EXPECT_TRUE(icons[1].Instance->activeSelf());
    Frames(1);
    ASSERT_EQ(icons.size(), 2u);
    EXPECT_THAT(Position(icons[0]), Near(Vector2{-64, 0}));
    EXPECT_FALSE(icons[1].Instance->activeSelf());
    // Swapping the active waypoint reuses slot 0 again, now for the first one.
    first->SetActive(true);
    second->SetActive(false);
    Frames(1);
    EXPECT_THAT(Position(icons[0]), Near(Vector2{64, 0}));
    EXPECT_EQ(game::BaseScreenIndicatorWindow::ActiveWaypoints.size(), 1u);
    engine::GameObject::Destroy(first);
    // The list is checked only after a frame has run since the Destroy call.
    Frames(1);
    EXPECT_TRUE(game::BaseScreenIndicatorWindow::ActiveWaypoints.empty());
}

TEST_F(IndicatorsTest, AnAnchoredElementFollowsItsTargetAboveIt) {
    // Anchored at the canvas centre, so its anchored position can be compared directly with
    // projected positions.
    engine::RectTransform* element = MakeRect("Bar", *canvas, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {50, 10}});
    auto* anchor = element->gameObject()->AddComponent<game::AnchorToTarget>();
    Frames(1);
    EXPECT_THAT(element->anchoredPosition(), Near(Vector2{0, 0}));  // no target: left alone
    auto* target = engine::GameObject::Create("Boss");
    anchor->Target = target;
    // The offset is in world units and is added before the projection: y = 0 + 2 gives 128 canvas
    // units.
    anchor->YOffset = 2;
    target->transform().SetPosition({1, 0, 10});
    Frames(1);
    EXPECT_THAT(element->anchoredPosition(), Near(Vector2{64, 128}));
    // The position is worked out again every frame, so the element follows the move: y = -1 + 2
    // gives 64, and x = -1 gives -64.
    target->transform().SetPosition({-1, -1, 10});
    Frames(1);
    EXPECT_THAT(element->anchoredPosition(), Near(Vector2{-64, 64}));
}

}  // namespace
}  // namespace windowstest
