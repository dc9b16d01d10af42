// The UI drawn by the real renderer over the 3D frame, offscreen: what it shows, how it
// agrees with the software rasterizer, clipping, and when textures go to the GPU.

#include <memory>
#include <vector>

#include "support/render_fixture.h"
#include "ui_scene.h"

namespace rendertest {
namespace {

using engine::Color;
using engine::Rgba8;

const Rgba8 kSkyBytes{51, 102, 153, 255};

class UiRenderTest : public RenderTest {
protected:
    UiRenderTest() { MakeCamera({0, 0, -5}, kSky); }

    // Screen pixel (x, y), counted from the bottom as the UI counts.
    Color Pixel(int x, int y) const { return renderer.CaptureScreen().At(x, kHeight - 1 - y); }

    engine::Component& canvas = MakePixelCanvas();
};

TEST_F(UiRenderTest, CanvasDrawsItsImageAndLabelOverTheCube) {
    auto* cube = MakeShape(engine::MeshShape::Box, {0, 0, 0}, {0, 1, 0, 1});
    cube->lit = false;
    cube->size = {20, 20, 1};
    engine::UiTexture orange("Orange", 4, 4, {255, 128, 0, 255});
    MakeRawImage(canvas, {8, 8, 24, 32}, orange);
    MakeLabel(canvas, "WW", {4, 60, 56, 30});
    engine.Frame(0.016);

    const Color image{1, 128 / 255.0f, 0, 1};
    for (const auto& [x, y] : {std::pair{8, 8}, {20, 24}, {31, 39}}) EXPECT_TRUE(Near(Pixel(x, y), image)) << x << ", " << y;
    // Just outside the image, and away from the label, the cube shows.
    for (const auto& [x, y] : {std::pair{7, 20}, {32, 20}, {20, 7}, {20, 40}, {50, 30}}) {
        EXPECT_TRUE(Near(Pixel(x, y), {0, 1, 0, 1})) << x << ", " << y;
    }
    const engine::RgbaImage frame = renderer.CaptureScreen();
    int white = 0;
    for (int y = 60; y < 90; ++y) {
        for (int x = 4; x < 60; ++x) white += frame.At(x, kHeight - 1 - y).r > 0.5f;
    }
    EXPECT_GT(white, 20) << "glyph pixels in the label's rectangle";
}

TEST_F(UiRenderTest, GpuAgreesWithTheSoftwareRasterizer) {
    // Corners that differ, so bilinear filtering shows across the image, drawn translucent
    // so that blending shows too; a plain quad and text over it, and an image clipped by a
    // mask whose edges fall between pixel centres.
    engine::UiTexture gradient("Gradient", 2, 2);
    gradient.SetPixels({{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 128}, {255, 255, 255, 255}});
    MakeRawImage(canvas, {4, 10, 40, 50}, gradient, {1, 1, 1, 0.75f});
    MakePlainImage(canvas, {30, 40, 30, 30}, {1, 1, 0, 0.5f});
    MakeLabel(canvas, "Ag", {2, 64, 60, 30});
    MakePlainImage(MakeMask(canvas, {44.3f, 5.6f, 15.5f, 20.2f}), {-10, -10, 40, 40}, {1, 0, 1, 0.9f});
    engine.Frame(0.016);

    const engine::RgbaImage frame = renderer.CaptureScreen();
    const engine::UiTexture software = RasterizeLastDrawLists(kWidth, kHeight, kSkyBytes);
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const Rgba8 p = software.GetPixel(x, y);
            // The screen is opaque whatever the UI's coverage: colours are compared.
            const Color expected{p.r / 255.0f, p.g / 255.0f, p.b / 255.0f, 1};
            Color actual = frame.At(x, kHeight - 1 - y);
            actual.a = 1;
            ASSERT_TRUE(Near(actual, expected, 6 / 255.0f)) << "pixel " << x << ", " << y;
        }
    }
}

TEST_F(UiRenderTest, ClippedImageDrawsNothingOutsideItsClipRectangle) {
    engine::Component& mask = MakeMask(canvas, {10, 20, 20, 30});
    engine::UiTexture red("Red", 1, 1, {255, 0, 0, 255});
    // Far larger than its mask: only the mask's pixels may show it.
    MakeRawImage(mask, {-10, -20, 64, 96}, red);
    engine.Frame(0.016);

    const engine::RgbaImage frame = renderer.CaptureScreen();
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const bool inside = x >= 10 && x < 30 && y >= 20 && y < 50;
            ASSERT_TRUE(Near(frame.At(x, kHeight - 1 - y), inside ? Color{1, 0, 0, 1} : kSky))
                << "pixel " << x << ", " << y;
        }
    }
}

TEST_F(UiRenderTest, TexturesGoToTheGpuOnlyWhenTheyChange) {
    engine::UiTexture picture("Picture", 2, 2, {0, 0, 255, 255});
    MakeRawImage(canvas, {0, 0, 64, 96}, picture);
    engine.Frame(0.016);
    EXPECT_EQ(renderer.stats().uiTextureUploads, 1);
    engine.Frame(0.016);
    EXPECT_EQ(renderer.stats().uiTextureUploads, 0);

    picture.SetPixels(std::vector<Rgba8>(4, {255, 255, 0, 255}));
    engine.Frame(0.016);
    EXPECT_EQ(renderer.stats().uiTextureUploads, 1);
    EXPECT_TRUE(Near(Pixel(32, 48), {1, 1, 0, 1}));
}

TEST_F(UiRenderTest, TextureMadeWhereADestroyedOneWasShowsItsOwnPixels) {
    auto first = std::make_unique<engine::UiTexture>("First", 2, 2, Rgba8{255, 0, 0, 255});
    engine::Component& image = MakeRawImage(canvas, {0, 0, 64, 96}, *first);
    engine.Frame(0.016);
    // Both are at version 1, and the allocator tends to hand the same address back: only
    // the old texture's death tells the two apart.
    first.reset();
    auto second = std::make_unique<engine::UiTexture>("Second", 2, 2, Rgba8{0, 255, 0, 255});
    SetRawImageTexture(image, *second);
    engine.Frame(0.016);
    EXPECT_TRUE(Near(Pixel(32, 48), {0, 1, 0, 1}));
}

TEST_F(UiRenderTest, TextureShowingARenderTextureShowsWhatItsCameraDrew) {
    auto target = std::make_shared<engine::RenderTexture>(16, 16);
    engine::Camera* coinCamera = MakeCamera({1000, 0, 0}, {1, 0, 1, 1});
    coinCamera->isMainCamera = false;
    coinCamera->targetTexture = target;
    engine::UiTexture view("View", 2, 2, {0, 0, 255, 255});
    view.ShowRenderTexture(target);
    MakeRawImage(canvas, {16, 16, 32, 32}, view);
    engine.Frame(0.016);
    EXPECT_TRUE(Near(Pixel(32, 32), {1, 0, 1, 1}));
    EXPECT_TRUE(Near(Pixel(4, 4), kSky));

    // Once the picture is gone the texture's own pixels show again.
    engine::GameObject::Destroy(coinCamera->gameObject());
    target.reset();
    engine.Frame(0.016);
    engine.Frame(0.016);
    EXPECT_TRUE(Near(Pixel(32, 32), {0, 0, 1, 1}));
}

}  // namespace
}  // namespace rendertest
