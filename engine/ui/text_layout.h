#pragma once
// Lays UTF-8 text out in a rectangle: lines broken at newlines and, when wrapping, at
// spaces (a word longer than the line breaks between letters), each line aligned
// horizontally and the block vertically. Measures are canvas units; glyphs are baked at
// the size in screen pixels (font size × pixel scale) so text is crisp on any screen.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/rect.h"
#include "engine/ui/font.h"

namespace engine {

enum class TextAnchor {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight
};

// The characters of UTF-8 text; a malformed sequence reads as U+FFFD.
std::u32string DecodeUtf8(std::string_view text);

// Names the anchors for templates by their enumerator names: "UpperLeft", ...
void RegisterTextAnchorNames();

struct TextSettings {
    int fontSize = 14;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;               // break lines that are wider than the rectangle
    bool truncateVertically = true;  // drop lines that do not fit the rectangle's height
    float lineSpacing = 1;
    float pixelScale = 1;           // screen pixels per canvas unit
};

struct PlacedGlyph {
    int page = 0;
    Rect quad;  // local units
    Rect uv;
};

struct TextLayout {
    std::vector<PlacedGlyph> glyphs;
    std::vector<float> lineWidths;  // of the lines kept
    float width = 0;   // of the widest line
    float height = 0;  // of the lines kept
};

TextLayout LayOutText(Font& font, std::string_view text, const Rect& rect, const TextSettings& settings);

}  // namespace engine
