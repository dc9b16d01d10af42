// Images: simple, sliced and filled geometry, what the software rasterizer makes of it,
// and canvas-group alpha on the vertices.

#include "draw_helpers.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/software_rasterizer.h"
#include "support/ui_fixture.h"

namespace uitest {
namespace {

using engine::FillMethod;
using engine::Image;
using engine::ImageType;
using engine::Rgba8;

// Builds images on a small canvas and checks them in two ways: by the geometry in the draw lists,
// and by the pixels the software rasterizer makes from those lists. The parameterized test
// measures the covered area and bounds of partly filled images. The others look at chosen pixels
// of sliced, translucent and masked images, with the canvas at scale 1 so that layout units are
// pixels.
struct FillCase {
    FillMethod method;
    int origin;
    bool clockwise;
    float amount;
    float coveredFraction;
    engine::Rect within;  // the filled part lies in here (screen pixels; the image is 100x100 at 0,0)
};

class ImageFillTest : public UiTest, public ::testing::WithParamInterface<FillCase> {};

TEST_P(ImageFillTest, FillsTheFractionFromItsOrigin) {
    const FillCase& c = GetParam();
    engine::Canvas* canvas = MakeCanvas();
    auto* image = MakeRect("Bar", *canvas, At(50, 50, 100, 100))->gameObject()->AddComponent<Image>();
    image->SetType(ImageType::Filled);
    image->SetFillMethod(c.method);
    image->SetFillOrigin(c.origin);
    image->SetFillClockwise(c.clockwise);
    image->SetFillAmount(c.amount);
    const auto& list = ui.BuildDrawLists().at(0);
    // The image covers 10000 square pixels, so a fraction of 0.25 means 2500, give or take one.
    EXPECT_NEAR(CoveredArea(list), c.coveredFraction * 10000, 1);
    // Without vertices Bounds would return its starting limits of 1e9 and -1e9, which describe no
    // rectangle.
    if (c.coveredFraction > 0) {
        const engine::Rect bounds = Bounds(list);
        EXPECT_GE(bounds.xMin(), c.within.xMin() - 1e-3f);
        EXPECT_GE(bounds.yMin(), c.within.yMin() - 1e-3f);
        EXPECT_LE(bounds.xMax(), c.within.xMax() + 1e-3f);
        EXPECT_LE(bounds.yMax(), c.within.yMax() + 1e-3f);
    }
}

// Radial amounts are angles, and these are chosen so that the share of the angle equals the share
// of the square's area. An eighth of a turn, for example, cuts a triangle of 50 * 50 / 2 = 1250
// square pixels, 0.125 of the whole. From origin 0 the sweep starts at the line from the middle to
// (50, 0), and the clockwise flag decides whether it goes towards low or high x.
INSTANTIATE_TEST_SUITE_P(
    Methods, ImageFillTest,
    ::testing::Values(FillCase{FillMethod::Horizontal, 0, true, 0.25f, 0.25f, {0, 0, 25, 100}},
                      FillCase{FillMethod::Horizontal, 1, true, 0.25f, 0.25f, {75, 0, 25, 100}},
                      FillCase{FillMethod::Vertical, 1, true, 0.6f, 0.6f, {0, 40, 100, 60}},
                      FillCase{FillMethod::Vertical, 0, true, 0, 0, {}},
                      FillCase{FillMethod::Radial360, 0, true, 0.25f, 0.25f, {0, 0, 50, 50}},
                      FillCase{FillMethod::Radial360, 0, false, 0.25f, 0.25f, {50, 0, 50, 50}},
                      FillCase{FillMethod::Radial360, 2, true, 0.5f, 0.5f, {50, 0, 50, 100}},
                      FillCase{FillMethod::Radial360, 0, true, 0.125f, 0.125f, {0, 0, 50, 50}},
                      FillCase{FillMethod::Radial360, 0, true, 1, 1, {0, 0, 100, 100}},
                      FillCase{FillMethod::Radial180, 0, true, 0.5f, 0.5f, {0, 0, 50, 100}},
                      FillCase{FillMethod::Radial180, 2, false, 0.5f, 0.5f, {0, 0, 50, 100}},
                      FillCase{FillMethod::Radial90, 0, true, 0.5f, 0.5f, {0, 0, 100, 100}},
                      FillCase{FillMethod::Radial90, 2, true, 1, 1, {0, 0, 100, 100}}));

// The two settings treat bad values differently: an origin that does not exist throws, while an
// amount beyond 1 is clamped.
TEST_F(ImageFillTest, RejectsAnOriginTheMethodDoesNotHave) {
    engine::Canvas* canvas = MakeCanvas();
    auto* image = MakeRect("Bar", *canvas, At(50, 50, 10, 10))->gameObject()->AddComponent<Image>();
    image->SetFillMethod(FillMethod::Horizontal);
    EXPECT_THROW(image->SetFillOrigin(2), std::out_of_range);
    image->SetFillAmount(1.7f);
    EXPECT_EQ(image->fillAmount(), 1);
}

TEST_F(ImageFillTest, SlicedImageKeepsItsBordersAndTheRasterizerDrawsThem) {
    engine::Canvas* canvas = MakeCanvas({60, 40});
    // The reference equals the screen, so the scale is 1 and the sprite's two-pixel border stays
    // two screen pixels wide.
    canvas->SetReferenceResolution({60, 40});
    auto sprite = FramedSprite(8, 8, 2, Rgba8{255, 0, 0, 255}, Rgba8{0, 255, 0, 255});
    auto* image = MakeRect("Panel", *canvas, At(30, 20, 40, 20))->gameObject()->AddComponent<Image>();
    image->SetSprite(sprite.get());
    image->SetType(ImageType::Sliced);

    engine::UiTexture screen("Screen", 60, 40, Rgba8{0, 0, 0, 255});
    engine::Rasterize(ui.BuildDrawLists(), screen);
    // The panel spans x 10..50, y 10..30; its red frame stays two pixels wide however
    // far the middle stretches (the middle's first pixels blend with the frame, as any
    // bilinear sampler does at a seam).
    EXPECT_EQ(screen.GetPixel(9, 20), (Rgba8{0, 0, 0, 255}));
    // Pixel 10 is the first inside the panel, and 10 and 11 are the left frame. On the right the
    // frame is 48 and 49, so 50 is outside again.
    EXPECT_EQ(screen.GetPixel(10, 20), (Rgba8{255, 0, 0, 255}));
    EXPECT_EQ(screen.GetPixel(11, 20), (Rgba8{255, 0, 0, 255}));
    // Four middle texels stretch over x 12..48, nine pixels each. Blending with the frame reaches
    // half a texel, 4.5 pixels, inwards, so pure green runs from 16.5 to 43.5, and both 17 and 42
    // lie within it.
    EXPECT_EQ(screen.GetPixel(17, 20), (Rgba8{0, 255, 0, 255}));
    EXPECT_EQ(screen.GetPixel(30, 20), (Rgba8{0, 255, 0, 255}));
    EXPECT_EQ(screen.GetPixel(42, 20), (Rgba8{0, 255, 0, 255}));
    EXPECT_EQ(screen.GetPixel(48, 20), (Rgba8{255, 0, 0, 255}));
    EXPECT_EQ(screen.GetPixel(30, 29), (Rgba8{255, 0, 0, 255}));
    // Vertically a middle texel covers four pixels, so blending starts at y = 26, just beyond this
    // pixel.
    EXPECT_EQ(screen.GetPixel(30, 25), (Rgba8{0, 255, 0, 255}));
    EXPECT_EQ(screen.GetPixel(50, 20), (Rgba8{0, 0, 0, 255}));
}

TEST_F(ImageFillTest, TranslucentQuadsBlendOnceAndGroupsFadeThem) {
    engine::Canvas* canvas = MakeCanvas({20, 20});
    canvas->SetReferenceResolution({20, 20});
    engine::RectTransform* panel = MakeRect("Panel", *canvas, At(10, 10, 20, 20));
    auto* image = panel->gameObject()->AddComponent<Image>();
    // Half-transparent white over black gives 127.5, stored as 128. A pixel drawn by both
    // triangles would come out near 191.
    image->SetColor({1, 1, 1, 0.5f});
    engine::UiTexture screen("Screen", 20, 20, Rgba8{0, 0, 0, 255});
    engine::Rasterize(ui.BuildDrawLists(), screen);
    // Every pixel, the diagonal between the quad's two triangles too, is blended once.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(screen.GetPixel(i, i).r, 128) << i;

    auto* group = panel->gameObject()->AddComponent<engine::CanvasGroup>();
    group->SetAlpha(0.5f);
    const auto& list = ui.BuildDrawLists().at(0);
    ASSERT_FALSE(list.vertices.empty());
    // The group's alpha multiplies the image's own: 0.5 * 0.5.
    EXPECT_FLOAT_EQ(list.vertices[0].color.a, 0.25f);
    // A fully faded group produces no geometry at all, not just invisible vertices.
    group->SetAlpha(0);
    EXPECT_TRUE(ui.BuildDrawLists().at(0).vertices.empty());
}

TEST_F(ImageFillTest, SiblingOrderIsDrawOrderAndMasksClip) {
    engine::Canvas* canvas = MakeCanvas({20, 20});
    canvas->SetReferenceResolution({20, 20});
    auto* back = MakeRect("Back", *canvas, At(10, 10, 20, 20))->gameObject()->AddComponent<Image>();
    back->SetColor({1, 0, 0, 1});
    engine::RectTransform* window = MakeRect("Window", *canvas, At(10, 10, 10, 10));
    window->gameObject()->AddComponent<engine::RectMask2D>();
    // Much larger than its 10x10 parent, so only the mask keeps it inside the window's square from
    // 5 to 15.
    auto* front = MakeRect("Front", *window, At(0, 0, 40, 40))->gameObject()->AddComponent<Image>();
    front->SetColor({0, 0, 1, 1});

    engine::UiTexture screen("Screen", 20, 20, Rgba8{0, 0, 0, 255});
    engine::Rasterize(ui.BuildDrawLists(), screen);
    EXPECT_EQ(screen.GetPixel(10, 10), (Rgba8{0, 0, 255, 255}));  // inside the mask: the later sibling
    EXPECT_EQ(screen.GetPixel(2, 2), (Rgba8{255, 0, 0, 255}));    // outside it: clipped away

    back->transform().SetAsLastSibling();
    // All 20 * 20 pixels go back to black, so the second picture owes nothing to the first.
    screen.SetPixels(std::vector<Rgba8>(400, Rgba8{0, 0, 0, 255}));
    engine::Rasterize(ui.BuildDrawLists(), screen);
    // Back now comes after the window and its child, so its red covers the blue.
    EXPECT_EQ(screen.GetPixel(10, 10), (Rgba8{255, 0, 0, 255}));
}

}  // namespace
}  // namespace uitest
