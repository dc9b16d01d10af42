// Sprites from PNG files and from shapes, loaded through Resources, and UI templates
// that reference them.

#include <fstream>
#include <string>
#include <vector>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

#include "engine/resources/resources.h"
#include "engine/templates/component_registry.h"
#include "engine/ui/animation_curve.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/sprite_shapes.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_components.h"
#include "support/temp_dir.h"
#include "support/ui_fixture.h"

namespace uitest {
namespace {

using engine::Rgba8;
using engine::Sprite;

// Writes small PNG, shape and template files into a temporary folder, loads them by path through
// Resources and checks the sprites, UI objects and curves that come out. The fixture registers the
// UI component types and points Resources at that folder before each test, so a path such as
// "UI/Sprites/Flag" is looked up there without its extension. Tests of generated shapes skip the
// files and compare pixels directly. Broken input is expected to throw a ResourceError whose text
// names the file or the place inside it.
void WritePng(const std::filesystem::path& file, int width, int height, const std::vector<Rgba8>& topDownRows) {
    std::filesystem::create_directories(file.parent_path());
    // Four channels of one byte make each row width * 4 bytes, so Rgba8 has to be four packed
    // bytes. The data must hold width * height pixels, which is not checked here. A failed ASSERT
    // leaves only this helper, and the calling test goes on.
    ASSERT_TRUE(stbi_write_png(file.c_str(), width, height, 4, topDownRows.data(), width * 4));
}

class SpriteTest : public UiTest {
protected:
    // Templates name their components by strings such as "Image", so the types must be registered
    // before a template is loaded. Setting the root here also undoes the change made by the test
    // that loads the shipped sprites.
    void SetUp() override {
        engine::RegisterUiComponents();
        engine::Resources::SetRoot(folder.Path());
    }
    // A member, so the folder exists before SetUp passes on its path and lasts until the test is
    // over.
    engine_test::TempDir folder;
};

TEST_F(SpriteTest, PngFilesLoadAsSpritesWithRowsBottomUp) {
    // Top row red, bottom row blue, as an image viewer shows the file.
    WritePng(folder.Path() / "UI/Sprites/Flag.png", 2, 2,
             {{255, 0, 0, 255}, {255, 0, 0, 255}, {0, 0, 255, 255}, {0, 0, 255, 128}});
    Sprite* sprite = engine::Resources::Load<Sprite>("UI/Sprites/Flag");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->name(), "Flag");
    EXPECT_EQ(sprite->rect().size(), engine::Vector2(2, 2));
    // Row 0 of the texture is the bottom one, so the file's first row is found at y 1. The pixel
    // at (1, 0) is the last one in the file, and its alpha of 128 shows that transparency is kept
    // too.
    EXPECT_EQ(sprite->texture()->GetPixel(0, 1), (Rgba8{255, 0, 0, 255}));
    EXPECT_EQ(sprite->texture()->GetPixel(1, 0), (Rgba8{0, 0, 255, 128}));
    EXPECT_EQ(engine::Resources::Load<Sprite>("UI/Sprites/Flag"), sprite);  // cached
    // Asking for another type at the same path gives null, even though the sprite there is already
    // loaded.
    EXPECT_EQ(engine::Resources::Load<engine::TextAsset>("UI/Sprites/Flag"), nullptr);
}

// Each file is broken in its own way: bytes that are no PNG, a shape name that does not exist, and
// a radius that is too big. Two corners of radius 6 need 12 units, more than the side of 10. The
// message is searched for as a part of the error text, so wording around it may change.
TEST_F(SpriteTest, UnreadableSpritesFailWithTheFileNamed) {
    engine_test::WriteText(folder.Path() / "Broken.png", "not a png at all");
    engine_test::WriteText(folder.Path() / "Odd.shape.json", R"({"shape": "hexagon", "size": 10})");
    engine_test::WriteText(folder.Path() / "Tight.shape.json", R"({"shape": "roundedRect", "width": 10, "height": 10, "radius": 6})");
    const std::pair<const char*, const char*> cases[] = {
        {"Broken", "Broken.png: not a readable PNG image"},
        {"Odd", "Odd.shape.json: unknown shape \"hexagon\""},
        {"Tight", "Tight.shape.json: radius: 6 does not fit"},
    };
    for (const auto& [path, message] : cases) {
        try {
            engine::Resources::Load<Sprite>(path);
            // Reached only if the load did not throw; the loop then goes on to the remaining
            // cases.
            ADD_FAILURE() << path << " loaded";
        } catch (const engine::ResourceError& error) {
            EXPECT_NE(std::string(error.what()).find(message), std::string::npos) << error.what();
        }
    }
}

TEST_F(SpriteTest, ShapesAreWhiteWithSoftEdgesAndRoundedRectsSlice) {
    const auto panel = engine::MakeRoundedRectSprite("Panel", 40, 30, 10);
    // The border equals the corner radius, so slicing stretches only the straight parts and leaves
    // the round corners as drawn.
    EXPECT_EQ(panel->border(), engine::Vector4(10, 10, 10, 10));
    const engine::UiTexture& t = *panel->texture();
    EXPECT_EQ(t.GetPixel(20, 15), (Rgba8{255, 255, 255, 255}));  // inside
    EXPECT_EQ(t.GetPixel(0, 0).a, 0);                             // the cut corner
    // The middle of this pixel is (2.5, 3.5) and the corner's circle is centred at (10, 10), so
    // the distance is the root of 7.5² + 6.5², about 9.92. That is within half a pixel of the
    // radius 10, so the edge covers the pixel only in part. For pixel (0, 0) the distance is about
    // 13.4, well outside.
    const uint8_t rim = t.GetPixel(2, 3).a;                       // on the corner's curve: soft
    EXPECT_GT(rim, 0);
    EXPECT_LT(rim, 255);
    const auto star = engine::MakeIconSprite("Star", engine::IconShape::Star, 64);
    EXPECT_EQ(star->texture()->GetPixel(32, 32).a, 255);
    EXPECT_EQ(star->texture()->GetPixel(2, 2).a, 0);
    EXPECT_THROW(engine::MakeCircleSprite("Dot", 0), std::invalid_argument);
}

TEST_F(SpriteTest, AShapeDrawnAgainIsTheSamePicturesButATextureOfItsOwn) {
    // The second of each is drawn from what the first left behind.
    const auto first = engine::MakeRoundedRectSprite("Panel", 40, 30, 10);
    const auto again = engine::MakeRoundedRectSprite("Other", 40, 30, 10);
    EXPECT_EQ(again->texture()->pixels(), first->texture()->pixels());
    EXPECT_EQ(again->texture()->name(), "Other");
    // Clearing a pixel in the second texture must change neither the first sprite nor what later
    // calls return. The next two checks cover both, the second by drawing the same shape a third
    // time.
    again->texture()->SetPixel(20, 15, {0, 0, 0, 0});
    EXPECT_EQ(first->texture()->GetPixel(20, 15), (Rgba8{255, 255, 255, 255})) << "drawing on one leaves the other";
    EXPECT_EQ(engine::MakeRoundedRectSprite("Panel", 40, 30, 10)->texture()->GetPixel(20, 15).a, 255);
    // Each measure has its own picture.
    EXPECT_NE(engine::MakeRoundedRectSprite("Panel", 40, 30, 4)->texture()->pixels(), first->texture()->pixels());
    EXPECT_NE(engine::MakeIconSprite("Cross", engine::IconShape::Cross, 32)->texture()->pixels(),
              engine::MakeIconSprite("Check", engine::IconShape::Check, 32)->texture()->pixels());
    EXPECT_EQ(engine::MakeCircleSprite("Dot", 8)->texture()->width(), 8);
    EXPECT_EQ(engine::MakeCircleSprite("Dot", 16)->texture()->width(), 16);
}

// Names are compared as a whole list, including their order, so adding, removing or renaming a
// sprite in that folder means changing this list as well.
TEST_F(SpriteTest, TheShippedSpritesAllLoad) {
    engine::Resources::SetRoot(std::string(TRIFORM_TEST_ASSETS) + "/Resources");
    const std::vector<Sprite*> sprites = engine::Resources::LoadAll<Sprite>("UI/Sprites");
    std::vector<std::string> names;
    for (const Sprite* sprite : sprites) names.push_back(sprite->name());
    EXPECT_EQ(names, (std::vector<std::string>{"Arrow", "Check", "Circle", "Cross", "LampGreen", "LampOff", "LampRed",
                                              "Pill", "RoundedRect", "Star"}));
}

// The template refers to its own parts by path from the window's root, such as "Volume/Fill", and
// to a sprite file through "@res:". After instantiation the references have to lead to the copy's
// own components, which is why the expected objects are looked up in the new window.
TEST_F(SpriteTest, WindowTemplatesAuthorTheUiComponents) {
    std::filesystem::create_directories(folder.Path() / "UI/Sprites");
    std::filesystem::create_directories(folder.Path() / "UI/Windows");
    engine_test::WriteText(folder.Path() / "UI/Sprites/Dot.shape.json", R"({"shape": "circle", "size": 16})");
    engine_test::WriteText(folder.Path() / "UI/Windows/Settings.prefab.json", R"({
      "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}],
      "children": [
        {"name": "Close", "components": [
           {"type": "RectTransform", "anchorMin": [1, 1], "anchorMax": [1, 1], "pivot": [1, 1],
            "anchoredPosition": [-10, -10], "sizeDelta": [40, 40]},
           {"type": "Image", "sprite": "@res:UI/Sprites/Dot", "color": "#FF000080", "imageType": "Sliced"},
           {"type": "Button", "pressedColor": [0.5, 0.5, 0.5], "targetGraphic": "Close"}]},
        {"name": "Volume", "components": [
           {"type": "RectTransform", "sizeDelta": [200, 20]},
           {"type": "Slider", "fillRect": "Volume/Fill", "minValue": 0, "maxValue": 10, "wholeNumbers": true, "value": 7}],
         "children": [{"name": "Fill", "components": [{"type": "RectTransform"}, {"type": "Image", "fillMethod": "Radial360"}]}]},
        {"name": "Title", "components": [
           {"type": "RectTransform", "sizeDelta": [200, 40]},
           {"type": "Text", "text": "Настройки", "fontSize": 24, "alignment": "MiddleCenter"}]}
      ]})");
    engine::Canvas* canvas = MakeCanvas();
    const engine::GameObject* prototype = engine::Resources::Load<engine::GameObject>("UI/Windows/Settings");
    ASSERT_NE(prototype, nullptr);
    engine::GameObject* window = engine::GameObject::Instantiate(*prototype, &canvas->transform());
    // Runs the layout, which the rectangle check below depends on.
    Frames(1);

    engine::GameObject* close = window->transform().Find("Close")->gameObject();
    auto* image = close->GetComponent<engine::Image>();
    EXPECT_EQ(image->sprite(), engine::Resources::Load<Sprite>("UI/Sprites/Dot"));
    EXPECT_EQ(image->type(), engine::ImageType::Sliced);
    EXPECT_EQ(close->GetComponent<engine::Button>()->targetGraphic(), image);
    // Anchored and pivoted at the top-right corner of the 360x640 canvas and moved by -10 on both
    // axes, the button ends at x 350 and y 630. With a size of 40 it therefore starts at 310 and
    // 590.
    EXPECT_EQ(close->GetComponent<engine::RectTransform>()->WorldRect(), (engine::Rect{310, 590, 40, 40}));
    auto* slider = window->transform().Find("Volume")->gameObject()->GetComponent<engine::Slider>();
    EXPECT_EQ(slider->value(), 7);
    EXPECT_EQ(slider->fillRect(), window->transform().Find("Volume/Fill")->gameObject()->GetComponent<engine::RectTransform>());
    // The value 7 on a range of 0 to 10 sets the fill's right anchor to 0.7, so the slider has
    // already applied its loaded value to the fill.
    EXPECT_EQ(slider->fillRect()->anchorMax().x, 0.7f);
    EXPECT_EQ(window->transform().Find("Title")->gameObject()->GetComponent<engine::Text>()->text(), "Настройки");

    engine_test::WriteText(folder.Path() / "UI/Windows/Bad.prefab.json",
                           R"({"components": [{"type": "Image", "fillMethod": "Spiral"}]})");
    try {
        engine::Resources::Load<engine::GameObject>("UI/Windows/Bad");
        ADD_FAILURE() << "a bad fill method loaded";
    } catch (const engine::ResourceError& error) {
        // The text leads to the exact field: first component, fillMethod, along with the value
        // that was not understood.
        EXPECT_NE(std::string(error.what()).find("/components/0/fillMethod: unknown value \"Spiral\""), std::string::npos)
            << error.what();
    }
}

// A game component with an authored curve, as fades and tweens take them.
class Fader : public engine::Component {
public:
    // Registration takes a pointer to this member, so it must be accessible from the test.
    engine::AnimationCurve curve;
};

TEST_F(SpriteTest, CurvesAreAuthoredInTemplates) {
    // Ties the template's type name and its "curve" key to the class; this has to come before the
    // load that uses them.
    engine::ComponentRegistry::Register<Fader>("TestFader").Field("curve", &Fader::curve);
    engine_test::WriteText(folder.Path() / "Fade.prefab.json",
                           R"({"components": [{"type": "TestFader", "curve": [[0, 0], [0.5, 1, 2, 0], [1, 0]]}]})");
    const Fader* fader = engine::Resources::Load<Fader>("Fade");
    ASSERT_NE(fader, nullptr);
    ASSERT_EQ(fader->curve.length(), 3);
    // A key is written as time and value, with tangents optional after them. The middle key has
    // them, and its third number is the incoming one.
    EXPECT_EQ(fader->curve.keys()[1].inTangent, 2);
    EXPECT_EQ(fader->curve.Evaluate(0.5f), 1);
    EXPECT_EQ(fader->curve.Evaluate(1), 0);

    // Both keys lie at time 0. Times must strictly increase, so the error points at the second
    // key, index 1.
    engine_test::WriteText(folder.Path() / "Bad.prefab.json",
                           R"({"components": [{"type": "TestFader", "curve": [[0, 0], [0, 1]]}]})");
    try {
        engine::Resources::Load<Fader>("Bad");
        ADD_FAILURE() << "keys at one time loaded";
    } catch (const engine::ResourceError& error) {
        EXPECT_NE(std::string(error.what()).find("/components/0/curve/1: keys must come in increasing time"),
                  std::string::npos)
            << error.what();
    }
}

}  // namespace
}  // namespace uitest
