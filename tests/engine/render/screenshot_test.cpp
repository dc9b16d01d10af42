// The real renderer, offscreen: known scenes and the pixels they must give.

#include <stb/stb_image.h>

#include <filesystem>

#include "engine/render/image.h"
#include "engine/render/render_environment.h"
#include "support/render_fixture.h"

namespace rendertest {
namespace {

using engine::Color;
using engine::MeshShape;


TEST_F(RenderTest, CornersShowTheClearColour) {
    MakeCamera({0, 0, -5}, kSky);
    MakeShape(MeshShape::Box, {0, 0, 0}, {1, 1, 1, 1});
    engine.Frame(0.016);

    // Reads back what the last Frame call drew, so the scene must be complete before that call.
    const engine::RgbaImage frame = renderer.CaptureScreen();
    ASSERT_EQ(frame.width, kWidth);
    ASSERT_EQ(frame.height, kHeight);
    // The cube sits in the middle of the view, so the corners show background. The last pixel is
    // at size minus one in each direction.
    for (const auto& [x, y] : {std::pair{0, 0}, {kWidth - 1, 0}, {0, kHeight - 1}, {kWidth - 1, kHeight - 1}}) {
        EXPECT_TRUE(Near(frame.At(x, y), kSky)) << "corner " << x << ", " << y;
    }
}

// The first frame tests ambient plus direct light: 0.8 * (0.2 + 0.5) = 0.56 for red. The second
// leaves only a light from behind, whose negative cosine must count as zero and not darken the
// face: 0.8 * 0.2 = 0.16.
TEST_F(RenderTest, CubeFacingTheLightShowsItsLitColourAtTheCentre) {
    MakeCamera({0, 0, -5}, kSky);
    // The light shines along +z, straight onto the face that looks at the camera.
    MakeLight({0, 0, 0}, {0.5f, 0.5f, 0.5f, 1});
    auto* environment = engine::GameObject::Create("Environment")->AddComponent<engine::RenderEnvironment>();
    environment->ambientColor = {0.2f, 0.2f, 0.2f, 1};
    const Color albedo{0.8f, 0.5f, 0.2f, 1};
    MakeShape(MeshShape::Box, {0, 0, 0}, albedo);
    engine.Frame(0.016);

    const engine::RgbaImage frame = renderer.CaptureScreen();
    // albedo * (ambient + light * cos 0)
    EXPECT_TRUE(Near(frame.At(kWidth / 2, kHeight / 2), {0.8f * 0.7f, 0.5f * 0.7f, 0.2f * 0.7f, 1}));
    // Turned away from the light the same face gets the ambient term alone.
    MakeLight({0, 180, 0}, {0.5f, 0.5f, 0.5f, 1});
    // Two lights exist by now. The one switched off has to be the first, since it would still
    // light the face and the ambient value alone would not come out.
    engine::Light::sun()->gameObject()->SetActive(false);
    engine.Frame(0.016);
    EXPECT_TRUE(Near(renderer.CaptureScreen().At(kWidth / 2, kHeight / 2), {0.8f * 0.2f, 0.5f * 0.2f, 0.2f * 0.2f, 1}));
}

TEST_F(RenderTest, CullingMaskHidesLayersAndUnlitIgnoresTheLight) {
    // All layers but 3: the mask has one bit per layer, set where the camera draws.
    MakeCamera({0, 0, -5}, kSky)->cullingMask = ~(1u << 3);
    // Nearer to the camera than the sphere, so the centre would be red if the mask were ignored.
    auto* hidden = MakeShape(MeshShape::Box, {0, 0, -1}, {1, 0, 0, 1});
    hidden->gameObject()->SetLayer(3);
    auto* flat = MakeShape(MeshShape::Sphere, {0, 0, 0}, {0, 1, 0, 1});
    flat->lit = false;
    engine.Frame(0.016);
    EXPECT_TRUE(Near(renderer.CaptureScreen().At(kWidth / 2, kHeight / 2), {0, 1, 0, 1}));
}

// The two cameras stand 1000 units apart, so neither has the other's objects in view. That way a
// picture that lands in the wrong target shows up as a wrong colour.
TEST_F(RenderTest, CameraDrawsIntoItsTargetTexture) {
    auto* camera = MakeCamera({-1000, 0, -5}, {1, 0, 1, 1});
    camera->targetTexture = std::make_shared<engine::RenderTexture>(16, 8);
    auto* coin = MakeShape(MeshShape::Cylinder, {-1000, 0, 0}, {1, 0.85f, 0, 1});
    coin->lit = false;
    MakeCamera({0, 0, -5}, kSky)->isMainCamera = false;
    engine.Frame(0.016);

    EXPECT_NE(camera->targetTexture->nativeTexture(), 0u);
    // Reads the texture itself and not the screen; its size must be the 16 by 8 it was created
    // with.
    const engine::RgbaImage picture = renderer.ReadPixels(*camera->targetTexture);
    ASSERT_EQ(picture.width, 16);
    EXPECT_TRUE(Near(picture.At(0, 0), {1, 0, 1, 1}));
    // The middle of the 16 by 8 picture, where the coin is; the corner above shows the background.
    EXPECT_TRUE(Near(picture.At(8, 4), {1, 0.85f, 0, 1}));
    // The screen's camera sees none of it.
    EXPECT_TRUE(Near(renderer.CaptureScreen().At(kWidth / 2, kHeight / 2), kSky));
}

TEST_F(RenderTest, ManyObjectsOfOneShapeDrawInOneCall) {
    MakeCamera({0, 10, -30}, kSky)->transform().LookAt({0, 0, 0});
    for (int i = 0; i < 500; ++i) {
        // Fills a grid of 25 columns and 20 rows: i = 499 lands at x = 12, z = 19. The division is
        // meant to be whole, so a row shares one z.
        MakeShape(i % 2 ? MeshShape::Box : MeshShape::Sphere, {static_cast<float>(i % 25) - 12, 0,
                                                               static_cast<float>(i / 25)},
                  {0.5f, 0.5f, 0.5f, 1});
    }
    engine.Frame(0.016);
    EXPECT_EQ(renderer.stats().meshInstances, 500u);
    // One call per shape. The shapes alternate, so drawing in creation order would change shape
    // 499 times; the renderer must gather equal shapes first.
    EXPECT_EQ(renderer.stats().drawCalls, 2);
}

TEST_F(RenderTest, ScreenshotIsAPngOfTheLastFrame) {
    MakeCamera({0, 0, -5}, kSky);
    engine.Frame(0.016);
    const auto path = std::filesystem::temp_directory_path() / "triform_screenshot_test.png";
    engine::WritePng(renderer.CaptureScreen(), path.string());

    int width = 0, height = 0, channels = 0;
    // The 4 asks stb_image for RGBA whatever the file holds, so each pixel is four bytes. A null
    // result means the file could not be read or decoded, hence the ASSERT before any pixel is
    // used.
    unsigned char* pixels = stbi_load(path.c_str(), &width, &height, &channels, 4);
    ASSERT_NE(pixels, nullptr);
    EXPECT_EQ(width, kWidth);
    EXPECT_EQ(height, kHeight);
    EXPECT_TRUE(Near({pixels[0] / 255.0f, pixels[1] / 255.0f, pixels[2] / 255.0f, pixels[3] / 255.0f}, kSky));
    // The buffer belongs to the caller and is released with the library's own function.
    stbi_image_free(pixels);
    std::filesystem::remove(path);
}

TEST(Screenshot, UnwritablePathIsAClearError) {
    engine::RgbaImage image{1, 1, {0, 0, 0, 255}};
    // A file that cannot be written is a runtime_error, while an image without pixels is the
    // caller's mistake and gives invalid_argument.
    EXPECT_THROW(engine::WritePng(image, "/no/such/folder/shot.png"), std::runtime_error);
    EXPECT_THROW(engine::WritePng(engine::RgbaImage{}, "/tmp/empty.png"), std::invalid_argument);
}

}  // namespace
}  // namespace rendertest

namespace rendertest {
namespace {

TEST_F(RenderTest, CamerasDrawInDepthOrderIntoTheirRectangles) {
    // Drawn second although enabled first: it has the higher depth and keeps what the
    // first camera drew, adding a red square over the left half only.
    auto* overlay = MakeCamera({0, 0, -5}, {0, 0, 0, 1});
    overlay->depth = 1;
    // Keeps the colours already on the screen and clears depth, so the first camera's depths
    // cannot hide the marker.
    overlay->clearFlags = engine::CameraClearFlags::Depth;
    // Fractions of the screen: x, y, width, height.
    overlay->rect = {0, 0, 0.5f, 1};
    overlay->cullingMask = 1u << 6;
    auto* marker = MakeShape(engine::MeshShape::Box, {0, 0, 0}, {1, 0, 0, 1});
    marker->lit = false;
    marker->size = {10, 10, 1};
    marker->gameObject()->SetLayer(6);
    // Leaves out layer 6, so the marker can reach the screen through the overlay alone. Its size
    // of 10 would otherwise fill this camera's view and turn the right half red too.
    MakeCamera({0, 0, -5}, kSky)->cullingMask = ~(1u << 6);

    engine.Frame(0.016);
    const engine::RgbaImage frame = renderer.CaptureScreen();
    EXPECT_TRUE(Near(frame.At(kWidth / 4, kHeight / 2), {1, 0, 0, 1}));
    EXPECT_TRUE(Near(frame.At(kWidth * 3 / 4, kHeight / 2), kSky));
}

TEST_F(RenderTest, FogHidesWhatLiesBeyondItsEnd) {
    MakeCamera({0, 0, -5}, kSky);
    auto* environment = engine::GameObject::Create("Environment")->AddComponent<engine::RenderEnvironment>();
    environment->fog = true;
    environment->fogColor = {0.9f, 0.9f, 0.9f, 1};
    environment->fogStartDistance = 10;
    environment->fogEndDistance = 20;
    // The front face is 44.5 from the camera, well past the fog's end at 20, so nothing of its
    // blue may remain.
    auto* far = MakeShape(engine::MeshShape::Box, {0, 0, 40}, {0, 0, 1, 1});
    far->lit = false;
    far->size = {30, 30, 1};
    engine.Frame(0.016);
    EXPECT_TRUE(Near(renderer.CaptureScreen().At(kWidth / 2, kHeight / 2), environment->fogColor));
    // Without fog the box must appear. This shows that it was in view all along and that the fog,
    // not clipping, hid it.
    environment->fog = false;
    engine.Frame(0.016);
    EXPECT_TRUE(Near(renderer.CaptureScreen().At(kWidth / 2, kHeight / 2), {0, 0, 1, 1}));
}

}  // namespace
}  // namespace rendertest
