/*
 * Bakes glyphs from a TrueType font into texture pages on demand and measures text in pixels.
 * GetGlyph looks in a cache by character and pixel size; on a miss stb_truetype renders the
 * coverage, Place finds room in an atlas page, and the texels are written there. pages_ and
 * shelves_ grow together, one list of shelves per page, and a placed glyph is not moved, so its
 * texture coordinates stay good. Metrics and Kerning read the font without baking.
 */
#include "engine/ui/font.h"

#include <stdexcept>
#include <unordered_map>

#define STB_TRUETYPE_IMPLEMENTATION
#define STBTT_STATIC
#include <stb/stb_truetype.h>

#include "engine/platform/file_io.h"

namespace engine {
namespace {

constexpr int kPageSize = 512;
// A spare texel to the right of and above each glyph, so that filtered sampling does not pick up
// its neighbour.
constexpr int kPadding = 1;
constexpr const char* kSystemFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

std::filesystem::path& DefaultFile() {
    static std::filesystem::path file = kSystemFont;
    return file;
}

uint64_t GlyphKey(char32_t character, int pixelSize) {
    // The size fills the upper 32 bits and the character the lower: 'A' (65) at 16 pixels is 16 *
    // 2^32 + 65.
    return (static_cast<uint64_t>(pixelSize) << 32) | static_cast<uint64_t>(character);
}

}  // namespace

struct Font::Data {
    // info keeps a pointer into these bytes, so they must stay unchanged for as long as the font
    // is used.
    std::string file;
    stbtt_fontinfo info{};
    std::unordered_map<uint64_t, Glyph> glyphs;
};

Font::Font(std::string name, std::string fontFile) : name_(std::move(name)), data_(std::make_unique<Data>()) {
    data_->file = std::move(fontFile);
    const auto* bytes = reinterpret_cast<const unsigned char*>(data_->file.data());
    // stb takes a pointer without a length, so a file under 12 bytes is refused before it is read.
    const int offset = data_->file.size() >= 12 ? stbtt_GetFontOffsetForIndex(bytes, 0) : -1;
    if (offset < 0 || !stbtt_InitFont(&data_->info, bytes, offset)) {
        throw std::invalid_argument("fontFile: \"" + name_ + "\" is not a TrueType font");
    }
}

Font::~Font() = default;

void Font::SetDefaultFile(const std::filesystem::path& file) { DefaultFile() = file; }

Font& Font::Default() {
    static std::unique_ptr<Font> font;
    static std::filesystem::path loadedFrom;
    // A changed default file replaces the font, which ends references handed out earlier. A load
    // that throws leaves the old font and loadedFrom as they were, so the next call tries again.
    if (!font || loadedFrom != DefaultFile()) {
        std::string bytes;
        if (const IoResult read = ReadWholeFile(DefaultFile(), bytes, kMaxResourceBytes); !read.Ok()) {
            throw std::runtime_error("the default font cannot be read: " + read.message);
        }
        font = std::make_unique<Font>(DefaultFile().stem().string(), bytes);
        loadedFrom = DefaultFile();
    }
    return *font;
}

bool Font::HasCharacter(char32_t character) const {
    return stbtt_FindGlyphIndex(&data_->info, static_cast<int>(character)) != 0;
}

FontMetrics Font::Metrics(int pixelSize) const {
    int ascent = 0, descent = 0, lineGap = 0;
    stbtt_GetFontVMetrics(&data_->info, &ascent, &descent, &lineGap);
    const float scale = stbtt_ScaleForMappingEmToPixels(&data_->info, static_cast<float>(pixelSize));
    // stb gives a descent below the baseline as negative; here it becomes a positive distance. At
    // scale 1/128, ascent 1536 and descent -512 give 12 and 4.
    return {static_cast<float>(ascent) * scale, static_cast<float>(-descent) * scale, static_cast<float>(lineGap) * scale};
}

float Font::Kerning(char32_t left, char32_t right, int pixelSize) const {
    const float scale = stbtt_ScaleForMappingEmToPixels(&data_->info, static_cast<float>(pixelSize));
    return static_cast<float>(stbtt_GetCodepointKernAdvance(&data_->info, static_cast<int>(left),
                                                            static_cast<int>(right))) * scale;
}

size_t Font::bakedGlyphCount() const { return data_->glyphs.size(); }

// First fit on shelves: two 10x12 glyphs on a new page go to (0, 0) and (11, 0); a 10x20 one is
// too tall for that 13-high shelf and starts another at y 13.
void Font::Place(int width, int height, int& page, int& x, int& y) {
    const int w = width + kPadding;
    const int h = height + kPadding;
    for (size_t p = 0; p < pages_.size(); ++p) {
        const int pageWidth = pages_[p]->width();
        const int pageHeight = pages_[p]->height();
        auto& shelves = shelves_[p];
        for (Shelf& shelf : shelves) {
            if (h <= shelf.height && shelf.x + w <= pageWidth) {
                page = static_cast<int>(p);
                x = shelf.x;
                y = shelf.y;
                shelf.x += w;
                return;
            }
        }
        const int top = shelves.empty() ? 0 : shelves.back().y + shelves.back().height;
        if (top + h <= pageHeight && w <= pageWidth) {
            shelves.push_back({top, h, w});
            page = static_cast<int>(p);
            x = 0;
            y = top;
            return;
        }
    }
    // A new page, large enough for a glyph bigger than the usual page.
    const int side = std::max(kPageSize, std::max(w, h));
    pages_.push_back(std::make_shared<UiTexture>(name_ + " atlas " + std::to_string(pages_.size()), side, side));
    shelves_.push_back({{0, h, w}});
    page = static_cast<int>(pages_.size() - 1);
    x = 0;
    y = 0;
}

const Glyph& Font::GetGlyph(char32_t character, int pixelSize) {
    const uint64_t key = GlyphKey(character, pixelSize);
    if (auto it = data_->glyphs.find(key); it != data_->glyphs.end()) return it->second;

    const stbtt_fontinfo& info = data_->info;
    // A character the font lacks gives index 0, the font's missing glyph, which is then cached
    // under that character's key.
    const int index = stbtt_FindGlyphIndex(&info, static_cast<int>(character));
    const float scale = stbtt_ScaleForMappingEmToPixels(&info, static_cast<float>(pixelSize));
    int advance = 0, bearing = 0;
    stbtt_GetGlyphHMetrics(&info, index, &advance, &bearing);
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    stbtt_GetGlyphBitmapBox(&info, index, scale, scale, &x0, &y0, &x1, &y1);

    Glyph glyph;
    glyph.advance = static_cast<float>(advance) * scale;
    const int width = x1 - x0;
    const int height = y1 - y0;
    // A space has no outline: it keeps its advance and takes no atlas room.
    if (width > 0 && height > 0 && !stbtt_IsGlyphEmpty(&info, index)) {
        std::vector<unsigned char> coverage(static_cast<size_t>(width) * static_cast<size_t>(height));
        stbtt_MakeGlyphBitmap(&info, coverage.data(), width, height, width, scale, scale, index);
        int page = 0, x = 0, y = 0;
        Place(width, height, page, x, y);
        // The font's rows run top-down, the texture's bottom-up.
        std::vector<Rgba8> block(coverage.size());
        // With height 3, row 0 lands in row 2. Each texel is white with the coverage as its alpha.
        for (int row = 0; row < height; ++row) {
            for (int col = 0; col < width; ++col) {
                const unsigned char a = coverage[static_cast<size_t>(row * width + col)];
                block[static_cast<size_t>((height - 1 - row) * width + col)] = Rgba8{255, 255, 255, a};
            }
        }
        UiTexture& texture = *pages_[static_cast<size_t>(page)];
        texture.WriteBlock(x, y, width, height, block);
        const auto tw = static_cast<float>(texture.width());
        const auto th = static_cast<float>(texture.height());
        glyph.page = page;
        glyph.uv = {static_cast<float>(x) / tw, static_cast<float>(y) / th, static_cast<float>(width) / tw,
                    static_cast<float>(height) / th};
        // stb measures down from the baseline, the box up: y0 -12 and y1 3 give a bottom of -3 and
        // a height of 15.
        glyph.box = {static_cast<float>(x0), static_cast<float>(-y1), static_cast<float>(width),
                     static_cast<float>(height)};
        glyph.visible = true;
    }
    // unordered_map keeps its elements in place when it grows, so a returned reference survives
    // later bakes.
    return data_->glyphs.emplace(key, glyph).first->second;
}

}  // namespace engine
