// Two windows drawn by the real renderer, offscreen, with the dimmer between them: the
// lower window shows darkened around the upper one, which stays bright.

#include <filesystem>

#include "engine/core/game_object.h"
#include "engine/resources/resources.h"
#include "support/render_fixture.h"
#include "windows_fixture.h"

namespace windowstest {
namespace {

using engine::Color;

// Fixture that builds a small resource tree in a temporary folder, points the engine's resources
// at it, and adds a camera, so the test can open windows through the real controller and read back
// rendered pixels.
class WindowsScreenshotTest : public rendertest::RenderTest {
protected:
    // Prefab files name their components by string, so each type used in them is registered here
    // before the test loads a prefab.
    WindowsScreenshotTest() {
        engine::RegisterUiComponents();
        engine::RegisterEaseNames();
        game::RegisterUiWindowComponents();
        engine::ComponentRegistry::Register<PlainWindow>("PlainWindow");
        engine::ComponentRegistry::Register<PopupWindow>("PopupWindow");
        const std::filesystem::path root = folder.Path();
        // copy_file and the text writes below target these folders; copy_file does not create a
        // missing parent.
        std::filesystem::create_directories(root / "Main");
        std::filesystem::create_directories(root / "UI/Windows");
        std::filesystem::copy_file(std::filesystem::path(TRIFORM_TEST_ASSETS) / "Resources/Main/Windows.prefab.json",
                                   root / "Main/Windows.prefab.json");
        // A red window over the whole screen, and a white one in the middle.
        engine_test::WriteText(root / "UI/Windows/PlainWindow.prefab.json",
                               R"({"components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1],
                                   "sizeDelta": [0, 0]}, {"type": "Image", "color": [1, 0, 0, 1]},
                                   {"type": "PlainWindow"}]})");
        engine_test::WriteText(root / "UI/Windows/PopupWindow.prefab.json",
                               R"({"components": [{"type": "RectTransform", "sizeDelta": [150, 150]},
                                   {"type": "Image", "color": [1, 1, 1, 1]}, {"type": "PopupWindow"}]})");
        engine::Resources::SetRoot(root);
        MakeCamera({0, 0, -5}, {0, 0, 1, 1});
    }

    // Flips the row, so y = 0 reads row kHeight - 1 of the capture. Each call captures the screen
    // afresh.
    Color Pixel(int x, int y) const { return renderer.CaptureScreen().At(x, kHeight - 1 - y); }
    // Each frame advances 0.1 s, so four frames cover 0.4 s, twice the dimmer's fade.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) engine.Frame(0.1);
    }

    engine_test::TempDir folder;
};

TEST_F(WindowsScreenshotTest, TheDimmerDarkensTheLowerWindowAndNotTheUpperOne) {
    auto* windows = game::Assets::Create<game::WindowsController>("Main/Windows");
    windows->Init();
    windows->ShowWindow<PlainWindow>();
    Frames(1);
    const Color red{1, 0, 0, 1};
    EXPECT_TRUE(rendertest::Near(Pixel(2, 2), red));
    EXPECT_TRUE(rendertest::Near(Pixel(32, 48), red));

    windows->ShowWindow<PopupWindow>();
    Frames(4);  // the dimmer's 0.2 s fade is over
    // The dimmer is black at 0.787 opacity, so full red keeps 1 - 0.787 = 0.213 of its value.
    const float kept = 1 - 0.787f;
    // Four points near the corners, outside the centred popup, where only the dimmed red window
    // shows.
    for (const auto& [x, y] : {std::pair{2, 2}, {61, 93}, {2, 93}, {61, 2}}) {
        EXPECT_TRUE(rendertest::Near(Pixel(x, y), {kept, 0, 0, 1}, 3.0f / 255)) << x << ", " << y;
    }
    EXPECT_TRUE(rendertest::Near(Pixel(32, 48), {1, 1, 1, 1}));

    windows->CloseWindow<PopupWindow>();
    Frames(4);
    EXPECT_TRUE(rendertest::Near(Pixel(2, 2), red));
}

}  // namespace
}  // namespace windowstest
