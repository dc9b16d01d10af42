// Text labels: UTF-8 decoding, wrapping, alignment, glyphs baked on demand (Cyrillic
// too) at the screen's pixel size, and text on the rasterized screen.

#include <algorithm>
#include <string>

#include "draw_helpers.h"
#include "engine/ui/software_rasterizer.h"
#include "engine/ui/text.h"
#include "support/ui_fixture.h"

namespace uitest {
namespace {

using engine::Rect;
using engine::Text;
using engine::TextAnchor;

TEST(Utf8Test, DecodesCharactersAndReplacesMalformedBytes) {
    struct Case {
        std::string bytes;
        std::u32string characters;
    };
    const Case cases[] = {
        {"Ab", U"Ab"},
        {"\xC3\xA9t\xC3\xA9", U"\u00E9t\u00E9"},
        {"\xD0\x9F\xD1\x80", U"\u041F\u0440"},
        {"\xF0\x9F\x98\x80", U"\U0001F600"},
        {"\xC3", U"\uFFFD"},              // cut short
        {"\xC0\xAF", U"\uFFFD"},          // over-long form of '/'
        {"\xED\xA0\x80", U"\uFFFD"},      // a surrogate
        {"a\xFFz", U"a\uFFFDz"},
    };
    for (const Case& c : cases) EXPECT_EQ(engine::DecodeUtf8(c.bytes), c.characters) << c.bytes;
}

class TextTest : public UiTest {
protected:
    Text* MakeText(const std::string& content, Rect area, TextAnchor alignment = TextAnchor::UpperLeft) {
        auto* text = MakeRect("Label", *canvas, At(area.center().x, area.center().y, area.width, area.height))
                         ->gameObject()
                         ->AddComponent<Text>();
        text->SetText(content);
        text->SetFontSize(20);
        text->SetAlignment(alignment);
        return text;
    }
    engine::Canvas* canvas = MakeCanvas();
};

TEST_F(TextTest, WrapsAtSpacesWithinTheWidth) {
    Text* text = MakeText("one two three four", {0, 0, 110, 200});
    const engine::TextLayout& layout = text->Layout(text->rectTransform()->rect(), 1);
    ASSERT_GE(layout.lineWidths.size(), 2u);
    for (float width : layout.lineWidths) EXPECT_LE(width, 110);
    EXPECT_GT(text->preferredWidth(), 110);

    text->SetHorizontalOverflow(engine::HorizontalWrapMode::Overflow);
    EXPECT_EQ(text->Layout(text->rectTransform()->rect(), 1).lineWidths.size(), 1u);

    // A word wider than the line breaks between its letters rather than spilling out.
    text->SetHorizontalOverflow(engine::HorizontalWrapMode::Wrap);
    text->SetText("Wwwwwwwwwwwwwwwwwwww");
    for (float width : text->Layout(text->rectTransform()->rect(), 1).lineWidths) EXPECT_LE(width, 110);
}

TEST_F(TextTest, TruncatesLinesBelowTheRectangleUnlessOverflowing) {
    Text* text = MakeText("a\nb\nc\nd", {0, 0, 100, 50});
    EXPECT_EQ(text->Layout(text->rectTransform()->rect(), 1).lineWidths.size(), 2u);
    text->SetVerticalOverflow(engine::VerticalWrapMode::Overflow);
    EXPECT_EQ(text->Layout(text->rectTransform()->rect(), 1).lineWidths.size(), 4u);
}

TEST_F(TextTest, AlignsLinesAndTheBlock) {
    struct Case {
        TextAnchor alignment;
        float left, right, bottom, top;  // bounds the glyphs must lie in, in the 200x100 box at 80,270
    };
    const Case cases[] = {
        {TextAnchor::UpperLeft, 80, 140, 330, 370},
        {TextAnchor::MiddleCenter, 150, 230, 300, 340},
        {TextAnchor::LowerRight, 220, 280, 270, 310},
    };
    for (const Case& c : cases) {
        Text* text = MakeText("Hi", {80, 270, 200, 100}, c.alignment);
        const auto& list = ui.BuildDrawLists().at(0);
        const Rect bounds = Bounds(list);
        EXPECT_GE(bounds.xMin(), c.left) << static_cast<int>(c.alignment);
        EXPECT_LE(bounds.xMax(), c.right) << static_cast<int>(c.alignment);
        EXPECT_GE(bounds.yMin(), c.bottom) << static_cast<int>(c.alignment);
        EXPECT_LE(bounds.yMax(), c.top) << static_cast<int>(c.alignment);
        engine::GameObject::Destroy(text->gameObject());
        Frames(1);
    }
}

TEST_F(TextTest, CyrillicTextBakesItsGlyphsOnce) {
    engine::Font& font = engine::Font::Default();
    ASSERT_TRUE(font.HasCharacter(U'Ж'));
    Text* text = MakeText("Жёлтый ёж", {0, 0, 300, 100});
    text->SetFontSize(23);  // a size no other test bakes
    const size_t before = font.bakedGlyphCount();
    const auto& list = ui.BuildDrawLists().at(0);
    // Ж ё л т ы й, the space and ж: eight new glyphs; the second ё is found again.
    EXPECT_EQ(font.bakedGlyphCount(), before + 8);
    EXPECT_EQ(list.indices.size(), 8u * 6u);  // eight visible letters, a quad each
    ui.BuildDrawLists();
    EXPECT_EQ(font.bakedGlyphCount(), before + 8);
}

TEST_F(TextTest, GlyphsAreBakedAtTheScreensPixelSize) {
    Text* text = MakeText("I", {0, 0, 100, 100});
    const Rect atReference = Bounds(ui.BuildDrawLists().at(0));
    ui.SetScreenSize({1080, 1920});
    const auto& list = ui.BuildDrawLists().at(0);
    const Rect atTriple = Bounds(list);
    // Three times as tall on screen, and drawn from a bitmap three times as tall rather
    // than a small one stretched.
    EXPECT_NEAR(atTriple.height, atReference.height * 3, 3);
    const engine::UiTexture& page = *list.commands.at(0).texture;
    const float texels = (list.vertices[2].uv.y - list.vertices[0].uv.y) * static_cast<float>(page.height());
    EXPECT_NEAR(texels, atTriple.height, 0.01f);
    (void)text;
}

TEST_F(TextTest, TheRasterizerDrawsTextInsideItsRectangle) {
    ui.SetScreenSize({120, 60});
    canvas->SetReferenceResolution({120, 60});
    Text* text = MakeText("Ok", {10, 10, 100, 40}, TextAnchor::MiddleCenter);
    text->SetColor({1, 1, 0, 1});
    engine::UiTexture screen("Screen", 120, 60, engine::Rgba8{0, 0, 0, 255});
    engine::Rasterize(ui.BuildDrawLists(), screen);
    int lit = 0;
    for (int y = 0; y < 60; ++y) {
        for (int x = 0; x < 120; ++x) {
            const engine::Rgba8 p = screen.GetPixel(x, y);
            if (p.r == 0) continue;
            EXPECT_TRUE(x >= 10 && x < 110 && y >= 10 && y < 50) << x << "," << y;
            EXPECT_EQ(p.r, p.g);  // yellow, never tinted blue
            EXPECT_EQ(p.b, 0);
            ++lit;
        }
    }
    EXPECT_GT(lit, 40);
    // The middle of the "O"'s left stroke is solid.
    int solid = 0;
    for (int x = 40; x < 60; ++x) solid += screen.GetPixel(x, 30).r == 255 ? 1 : 0;
    EXPECT_GE(solid, 2);
}

}  // namespace
}  // namespace uitest
