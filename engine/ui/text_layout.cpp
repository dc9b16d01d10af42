/*
 * Decodes UTF-8 into code points and places one quad per visible glyph inside a rectangle.
 * LayOutText works in three passes: it cuts the text into lines, drops those that do not fit the
 * height when asked, then aligns each kept line and walks a pen along it. Font measures come in
 * screen pixels and are multiplied by toLocal, so settings.pixelScale must not be zero.
 */
#include "engine/ui/text_layout.h"

#include "engine/templates/component_registry.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

struct Line {
    size_t begin = 0;
    size_t end = 0;  // one past the last character drawn
    float width = 0;
};

int PixelSize(const TextSettings& settings) {
    // Size 14 at scale 1.5 bakes at 21 pixels; a tiny scale still gives 1.
    return std::max(1, static_cast<int>(std::lround(static_cast<float>(settings.fontSize) * settings.pixelScale)));
}

}  // namespace

// The lead byte's high bits give the sequence length, then each continuation byte adds six bits:
// E2 82 AC gives 2, then 130, then 8364, which is U+20AC.
std::u32string DecodeUtf8(std::string_view text) {
    std::u32string out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        int length = 0;
        char32_t code = 0;
        char32_t least = 0;
        if (lead < 0x80) {
            out.push_back(lead);
            ++i;
            continue;
        } else if ((lead & 0xE0) == 0xC0) {
            length = 2, code = lead & 0x1F, least = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3, code = lead & 0x0F, least = 0x800;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4, code = lead & 0x07, least = 0x10000;
        } else {
            out.push_back(kReplacement);
            ++i;
            continue;
        }
        int taken = 1;
        for (; taken < length && i + static_cast<size_t>(taken) < text.size(); ++taken) {
            const auto next = static_cast<unsigned char>(text[i + static_cast<size_t>(taken)]);
            if ((next & 0xC0) != 0x80) break;
            code = (code << 6) | (next & 0x3F);
        }
        // Rejects cut-off sequences, overlong forms such as C0 80 (0 is below least, 0x80), values
        // past U+10FFFF and surrogates.
        const bool valid = taken == length && code >= least && code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
        out.push_back(valid ? code : kReplacement);
        // Skips only the bytes consumed, so in E2 82 41 the first two become one U+FFFD and the
        // letter A survives.
        i += static_cast<size_t>(taken);
    }
    return out;
}

TextLayout LayOutText(Font& font, std::string_view utf8, const Rect& rect, const TextSettings& settings) {
    const std::u32string text = DecodeUtf8(utf8);
    const int pixelSize = PixelSize(settings);
    const float toLocal = 1.0f / settings.pixelScale;
    auto advance = [&](size_t i) {
        float a = font.GetGlyph(text[i], pixelSize).advance;
        // Kerning with the following character is part of this one's advance, so measured widths
        // match the pen steps below.
        if (i + 1 < text.size()) a += font.Kerning(text[i], text[i + 1], pixelSize);
        return a * toLocal;
    };
    auto span = [&](size_t begin, size_t end) {
        float width = 0;
        for (size_t i = begin; i < end; ++i) width += advance(i);
        return width;
    };

    // Break into lines.
    std::vector<Line> lines;
    const float limit = rect.width + 1e-3f;
    size_t lineStart = 0;
    size_t i = 0;
    // Runs one step past the last character so the final line is stored too: empty text gives one
    // empty line, and "a\n" gives two lines.
    while (i <= text.size()) {
        if (i == text.size() || text[i] == U'\n') {
            lines.push_back({lineStart, i, span(lineStart, i)});
            lineStart = ++i;
            continue;
        }
        // i > lineStart lets a line take its first character however wide it is, so each break
        // makes progress.
        if (settings.wrap && i > lineStart && span(lineStart, i + 1) > limit) {
            // Back to the last space on the line; without one, break before this letter.
            size_t space = i;
            while (space > lineStart && text[space] != U' ') --space;
            // The space is dropped and scanning restarts after it. With every character 10 units
            // wide and a rectangle 35 wide, "ab cd" overflows at c, stores "ab" and restarts at c.
            if (text[space] == U' ' && space > lineStart) {
                lines.push_back({lineStart, space, span(lineStart, space)});
                lineStart = space + 1;
                i = lineStart;
            } else if (text[i] == U' ') {
                lines.push_back({lineStart, i, span(lineStart, i)});
                lineStart = ++i;
            } else {
                lines.push_back({lineStart, i, span(lineStart, i)});
                lineStart = i;
            }
            continue;
        }
        ++i;
    }

    const FontMetrics metrics = font.Metrics(pixelSize);
    const float ascent = metrics.ascent * toLocal;
    const float lineHeight = metrics.LineHeight() * toLocal * settings.lineSpacing;
    const float glyphHeight = (metrics.ascent + metrics.descent) * toLocal;
    size_t kept = lines.size();
    if (settings.truncateVertically) {
        // Line height 20, glyph height 16 and a rectangle 40 high keep two lines, since 36 fits
        // and 56 does not; below 16 nothing is kept.
        kept = 0;
        while (kept < lines.size() && static_cast<float>(kept) * lineHeight + glyphHeight <= rect.height + 1e-3f) ++kept;
    }

    TextLayout layout;
    layout.height = kept == 0 ? 0 : static_cast<float>(kept - 1) * lineHeight + glyphHeight;
    // Relies on TextAnchor's order, three columns per row: MiddleRight is 5, so column 2 and row
    // 1.
    const int column = static_cast<int>(settings.alignment) % 3;
    const int row = static_cast<int>(settings.alignment) / 3;
    float top = rect.yMax();
    // A block taller than the rectangle makes this difference negative, so it sticks out equally
    // above and below.
    if (row == 1) top = rect.yMax() - (rect.height - layout.height) * 0.5f;
    if (row == 2) top = rect.yMin() + layout.height;
    // Pen positions land on whole screen pixels, so glyph bitmaps map one to one.
    auto snap = [&](float v) { return std::round(v * settings.pixelScale) * toLocal; };

    for (size_t l = 0; l < kept; ++l) {
        const Line& line = lines[l];
        layout.lineWidths.push_back(line.width);
        layout.width = std::max(layout.width, line.width);
        float pen = rect.xMin();
        if (column == 1) pen = rect.xMin() + (rect.width - line.width) * 0.5f;
        if (column == 2) pen = rect.xMax() - line.width;
        const float baseline = snap(top - ascent - static_cast<float>(l) * lineHeight);
        pen = snap(pen);
        for (size_t c = line.begin; c < line.end; ++c) {
            const Glyph& glyph = font.GetGlyph(text[c], pixelSize);
            if (glyph.visible) {
                // Only the drawn position is rounded here; pen keeps the fractions of its
                // advances, so rounding errors do not add up along the line.
                const Rect quad{snap(pen) + glyph.box.x * toLocal, baseline + glyph.box.y * toLocal,
                                glyph.box.width * toLocal, glyph.box.height * toLocal};
                layout.glyphs.push_back({glyph.page, quad, glyph.uv});
            }
            pen += advance(c);
        }
    }
    return layout;
}

void RegisterTextAnchorNames() {
    ComponentRegistry::RegisterEnum<TextAnchor>({{"UpperLeft", TextAnchor::UpperLeft},
                                                 {"UpperCenter", TextAnchor::UpperCenter},
                                                 {"UpperRight", TextAnchor::UpperRight},
                                                 {"MiddleLeft", TextAnchor::MiddleLeft},
                                                 {"MiddleCenter", TextAnchor::MiddleCenter},
                                                 {"MiddleRight", TextAnchor::MiddleRight},
                                                 {"LowerLeft", TextAnchor::LowerLeft},
                                                 {"LowerCenter", TextAnchor::LowerCenter},
                                                 {"LowerRight", TextAnchor::LowerRight}});
}

}  // namespace engine
