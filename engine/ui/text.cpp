/*
 * Turns a label's string and style into coloured glyph quads. Populate asks Layout for glyph
 * positions, and Layout calls LayOutText only when the text, font, rectangle or settings differ
 * from those kept in cache_. The preferred-size methods bypass that cache and measure the text
 * afresh with wrapping and truncation off.
 */
#include "engine/ui/text.h"

#include <limits>
#include <stdexcept>
#include <string>

#include "engine/templates/component_registry.h"
#include "engine/ui/canvas.h"

namespace engine {
namespace {

// Part of Layout's cache test: a setting added to TextSettings but not compared here would let
// Layout return glyphs placed for the old value.
bool SameSettings(const TextSettings& a, const TextSettings& b) {
    return a.fontSize == b.fontSize && a.alignment == b.alignment && a.wrap == b.wrap &&
           a.truncateVertically == b.truncateVertically && a.lineSpacing == b.lineSpacing &&
           a.pixelScale == b.pixelScale;
}

}  // namespace

Font& Text::font() const {
    Font* font = font_.Get();
    return font ? *font : Font::Default();
}

void Text::SetFontSize(int size) {
    // Thrown before the store, so a refused size leaves the old one in place.
    if (size < 1) throw std::out_of_range("size: a font size is at least 1, got " + std::to_string(size));
    fontSize_ = size;
}

float Text::PixelScale() const {
    const Canvas* root = canvas();
    return root ? root->scaleFactor() : 1.0f;
}

TextSettings Text::Settings(float pixelScale) const {
    TextSettings settings;
    settings.fontSize = fontSize_;
    settings.alignment = alignment_;
    settings.wrap = horizontalOverflow_ == HorizontalWrapMode::Wrap;
    settings.truncateVertically = verticalOverflow_ == VerticalWrapMode::Truncate;
    settings.lineSpacing = lineSpacing_;
    // LayOutText divides by the pixel scale, so zero, negative and NaN values become 1 here.
    settings.pixelScale = pixelScale > 0 ? pixelScale : 1.0f;
    return settings;
}

const TextLayout& Text::Layout(const Rect& rect, float pixelScale) const {
    const TextSettings settings = Settings(pixelScale);
    Font& drawn = font();
    // valid starts false, so the first call lays out even when the text is empty. The returned
    // reference points into the cache, and its contents change at the next call with other inputs.
    if (!cache_.valid || cache_.text != text_ || cache_.font != &drawn || !(cache_.rect == rect) ||
        !SameSettings(cache_.settings, settings)) {
        cache_.layout = LayOutText(drawn, text_, rect, settings);
        cache_.text = text_;
        cache_.font = &drawn;
        cache_.rect = rect;
        cache_.settings = settings;
        cache_.valid = true;
    }
    return cache_.layout;
}

float Text::preferredWidth() const {
    TextSettings settings = Settings(PixelScale());
    // With wrapping off only newlines split lines, so the rectangle passed below sets no limit on
    // the width.
    settings.wrap = false;
    settings.truncateVertically = false;
    return LayOutText(font(), text_, Rect{}, settings).width;
}

float Text::preferredHeight() const {
    TextSettings settings = Settings(PixelScale());
    settings.wrap = false;
    settings.truncateVertically = false;
    return LayOutText(font(), text_, Rect{}, settings).height;
}

void Text::Populate(UiGeometry& out, const Rect& rect) const {
    const TextLayout& layout = Layout(rect, out.pixelScale());
    const auto& pages = font().pages();
    for (const PlacedGlyph& glyph : layout.glyphs) {
        // Colour is applied here and is not part of the cache test, so a tint change needs no new
        // layout.
        out.AddQuad(*pages[static_cast<size_t>(glyph.page)], glyph.quad, glyph.uv, color_);
    }
}

void Text::RegisterFields() {
    ComponentRegistry::RegisterEnum<HorizontalWrapMode>(
        {{"Wrap", HorizontalWrapMode::Wrap}, {"Overflow", HorizontalWrapMode::Overflow}});
    ComponentRegistry::RegisterEnum<VerticalWrapMode>(
        {{"Truncate", VerticalWrapMode::Truncate}, {"Overflow", VerticalWrapMode::Overflow}});
    // The alignment names are not registered here; RegisterTextAnchorNames supplies them.
    auto text = ComponentRegistry::Register<Text>("Text");
    RegisterSharedFields(text)
        .Field("text", &Text::text_)
        .Field("font", &Text::font_)
        .Field("fontSize", &Text::fontSize_)
        .Field("alignment", &Text::alignment_)
        .Field("horizontalOverflow", &Text::horizontalOverflow_)
        .Field("verticalOverflow", &Text::verticalOverflow_)
        .Field("lineSpacing", &Text::lineSpacing_);
}

}  // namespace engine
