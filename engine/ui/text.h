#pragma once
// A text label: UTF-8 text in a font (the default font when none is set), at a font size
// in canvas units, in the graphic's colour, aligned in its rectangle, wrapped or
// overflowing sideways, truncated or overflowing downwards.

#include <string>

#include "engine/ui/font.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text_layout.h"

namespace engine {

enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };

class Text : public Graphic {
public:
    static void RegisterFields();

    Text() { raycastTarget_ = false; }

    const std::string& text() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }
    // The font drawn with: the one set, else the default font.
    Font& font() const;
    void SetFont(Font* font) { font_ = font; }
    int fontSize() const { return fontSize_; }
    void SetFontSize(int size);  // std::out_of_range below 1
    TextAnchor alignment() const { return alignment_; }
    void SetAlignment(TextAnchor alignment) { alignment_ = alignment; }
    HorizontalWrapMode horizontalOverflow() const { return horizontalOverflow_; }
    void SetHorizontalOverflow(HorizontalWrapMode mode) { horizontalOverflow_ = mode; }
    VerticalWrapMode verticalOverflow() const { return verticalOverflow_; }
    void SetVerticalOverflow(VerticalWrapMode mode) { verticalOverflow_ = mode; }
    float lineSpacing() const { return lineSpacing_; }
    void SetLineSpacing(float spacing) { lineSpacing_ = spacing; }

    // The width and height the text takes unwrapped, in canvas units.
    float preferredWidth() const;
    float preferredHeight() const;

    // The layout as drawn at a pixel scale; kept until something it depends on changes.
    const TextLayout& Layout(const Rect& rect, float pixelScale) const;

    void Populate(UiGeometry& out, const Rect& rect) const override;

private:
    TextSettings Settings(float pixelScale) const;
    float PixelScale() const;

    std::string text_;
    Ref<Font> font_;
    int fontSize_ = 14;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontalOverflow_ = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow_ = VerticalWrapMode::Truncate;
    float lineSpacing_ = 1;

    struct Cache {
        std::string text;
        const Font* font = nullptr;
        TextSettings settings;
        Rect rect;
        TextLayout layout;
        bool valid = false;
    };
    mutable Cache cache_;
};

}  // namespace engine
