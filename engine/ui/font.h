#pragma once
// A TrueType font whose glyphs are baked on demand, at the pixel size they are drawn
// at, into atlas textures: any character the font has (accented Latin, Cyrillic, ...)
// appears the first time some text uses it. Sizes are em sizes in pixels.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/rect.h"
#include "engine/ui/ui_texture.h"

namespace engine {

struct Glyph {
    int page = 0;       // atlas page holding the bitmap
    Rect uv;            // where on the page, in texture coordinates
    Rect box;           // the bitmap relative to the pen on the baseline, pixels, y up
    float advance = 0;  // pixels to the next pen position
    bool visible = false;  // false for blanks
};

struct FontMetrics {
    float ascent = 0;   // pixels above the baseline
    float descent = 0;  // pixels below it (positive)
    float lineGap = 0;
    float LineHeight() const { return ascent + descent + lineGap; }
};

class Font final : public Object {
public:
    // std::invalid_argument when the bytes are not a TrueType font.
    Font(std::string name, std::string fontFile);
    ~Font() override;
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    // The font texts use when they name none: the file given to SetDefaultFile, or the
    // system's DejaVu Sans. std::runtime_error when it cannot be read.
    static Font& Default();
    static void SetDefaultFile(const std::filesystem::path& file);

    const std::string& name() const { return name_; }
    bool HasCharacter(char32_t character) const;
    // The glyph at this pixel size, baked now if it is new. A character the font lacks
    // gives the font's missing-glyph box.
    const Glyph& GetGlyph(char32_t character, int pixelSize);
    float Kerning(char32_t left, char32_t right, int pixelSize) const;
    FontMetrics Metrics(int pixelSize) const;

    const std::vector<std::shared_ptr<UiTexture>>& pages() const { return pages_; }
    size_t bakedGlyphCount() const;

private:
    struct Data;
    struct Shelf {
        int y = 0, height = 0, x = 0;
    };
    void Place(int width, int height, int& page, int& x, int& y);

    std::string name_;
    std::unique_ptr<Data> data_;
    std::vector<std::shared_ptr<UiTexture>> pages_;
    std::vector<std::vector<Shelf>> shelves_;  // per page
};

}  // namespace engine
