#pragma once
// Judges how a screen reads at a given size: what each UI element draws, as a rectangle
// in screen pixels (origin bottom-left), and the faults a player would see.
//
// What counts:
// - An element is a graphic (image, raw image, label) that is enabled and not fully
//   transparent. Its rectangle is what it draws: an image its box, a label the glyphs it
//   lays out (the text, not the box around it); a mask above it (RectMask2D) clips it,
//   so an element inside a masked or scrolling parent is judged by what shows of it.
// - Branches authored inactive are switched on by the screen's code at some point (the
//   tutorial's hint, the reward timer, "Loading…"), so they are judged too.
// - Leaving or touching the screen's edge: every edge of an element keeps a margin of
//   4 canvas units (6 to 9 pixels at the sizes below) inside the screen, where a phone's
//   rounded corners and bezel still leave it readable. An element that covers the whole
//   screen is a backdrop (a dimmer, the loading screen's background) and may reach past
//   the edges.
// - A cut label: one that lays out fewer characters than its text has (lines dropped
//   because they do not fit).
// - Overlapping labels: two labels whose glyph rectangles share more than a pixel each
//   way. A label over another with the same text is its drop shadow. A branch authored
//   inactive is often shown instead of a neighbour (the boss's message for the race's,
//   "Loading…" for "CLAIM"), so its labels are checked against the labels of the same
//   branch only.

#include <optional>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/rect.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace uitest {

// The sizes every screen must read well at: two phones, a tablet, a phone on its side.
inline const std::vector<engine::Vector2> kPhoneAndTabletSizes{{540, 960}, {720, 1560}, {768, 1024}, {960, 540}};

inline std::string SizeName(engine::Vector2 size) {
    return std::to_string(static_cast<int>(size.x)) + "x" + std::to_string(static_cast<int>(size.y));
}

inline std::string RectText(const engine::Rect& rect) {
    return "(" + std::to_string(static_cast<int>(rect.xMin())) + ", " + std::to_string(static_cast<int>(rect.yMin())) +
           ")-(" + std::to_string(static_cast<int>(rect.xMax())) + ", " + std::to_string(static_cast<int>(rect.yMax())) +
           ")";
}

// The smallest screen rectangle holding a local rectangle of object.
inline engine::Rect ToScreen(const engine::GameObject& object, const engine::Rect& local) {
    const engine::Matrix4& toScreen = object.transform().localToWorldMatrix();
    engine::Vector2 lo{1e30f, 1e30f};
    engine::Vector2 hi{-1e30f, -1e30f};
    for (const engine::Vector2 corner : {local.min(), local.max(), engine::Vector2{local.xMin(), local.yMax()},
                                         engine::Vector2{local.xMax(), local.yMin()}}) {
        const engine::Vector4 at = toScreen * engine::Vector4(corner.x, corner.y, 0, 1);
        lo = glm::min(lo, engine::Vector2(at.x, at.y));
        hi = glm::max(hi, engine::Vector2(at.x, at.y));
    }
    return engine::Rect::MinMax(lo, hi);
}

// A label as its canvas draws it.
inline const engine::TextLayout& LaidOut(const engine::Text& label) {
    const engine::Canvas* canvas = label.canvas();
    return label.Layout(label.rectTransform()->rect(), canvas ? canvas->scaleFactor() : 1);
}

// The glyphs a label lays out, in its local space; none for a label that shows nothing.
inline std::optional<engine::Rect> GlyphBounds(const engine::Text& label) {
    const std::vector<engine::PlacedGlyph>& glyphs = LaidOut(label).glyphs;
    if (glyphs.empty()) return std::nullopt;
    engine::Rect bounds = glyphs.front().quad;
    for (const engine::PlacedGlyph& glyph : glyphs) {
        bounds = engine::Rect::MinMax(glm::min(bounds.min(), glyph.quad.min()), glm::max(bounds.max(), glyph.quad.max()));
    }
    return bounds;
}

// The screen rectangle a graphic draws into; none when it draws nothing.
inline std::optional<engine::Rect> DrawnRect(const engine::Graphic& graphic) {
    const engine::RectTransform* rect = graphic.rectTransform();
    if (!rect || !graphic.enabled() || graphic.color().a <= 0) return std::nullopt;
    std::optional<engine::Rect> local = rect->rect();
    if (const auto* label = dynamic_cast<const engine::Text*>(&graphic)) local = GlyphBounds(*label);
    if (!local) return std::nullopt;
    engine::Rect drawn = ToScreen(*graphic.gameObject(), *local);
    for (const engine::Transform* at = &graphic.gameObject()->transform(); at; at = at->parent()) {
        const engine::GameObject& object = *at->gameObject();
        const auto* mask = object.GetComponent<engine::RectMask2D>();
        if (mask && mask->enabled()) drawn = drawn.Intersect(object.GetComponent<engine::RectTransform>()->WorldRect());
    }
    if (drawn.width <= 0 || drawn.height <= 0) return std::nullopt;
    return drawn;
}

// Every element below root (root included) with what it draws.
struct DrawnElement {
    std::string path;
    engine::Rect rect;
    const engine::Text* label = nullptr;
    const engine::GameObject* branch = nullptr;  // the nearest object authored inactive, if any
};

inline void CollectDrawn(const engine::GameObject& object, const std::string& path, const engine::GameObject* branch,
                         std::vector<DrawnElement>& out) {
    if (!object.activeSelf()) branch = &object;
    for (const engine::Graphic* graphic : object.GetComponents<engine::Graphic>()) {
        if (const std::optional<engine::Rect> drawn = DrawnRect(*graphic)) {
            out.push_back({path, *drawn, dynamic_cast<const engine::Text*>(graphic), branch});
        }
    }
    const engine::Transform& transform = object.transform();
    for (int i = 0; i < transform.childCount(); ++i) {
        const engine::GameObject& child = *transform.GetChild(i)->gameObject();
        CollectDrawn(child, path + "/" + child.name(), branch, out);
    }
}

inline std::vector<DrawnElement> Drawn(const engine::GameObject& root) {
    std::vector<DrawnElement> out;
    CollectDrawn(root, root.name(), nullptr, out);
    return out;
}

// The union of what root and everything below it draw; none when nothing is drawn.
inline std::optional<engine::Rect> DrawnBounds(const engine::GameObject& root) {
    std::optional<engine::Rect> bounds;
    for (const DrawnElement& element : Drawn(root)) {
        bounds = bounds ? engine::Rect::MinMax(glm::min(bounds->min(), element.rect.min()),
                                               glm::max(bounds->max(), element.rect.max()))
                        : element.rect;
    }
    return bounds;
}

inline int VisibleCharacters(const std::string& text) {
    int count = 0;
    for (const char32_t c : engine::DecodeUtf8(text)) count += (c != U' ' && c != U'\n' && c != U'\t') ? 1 : 0;
    return count;
}

// The faults of a screen already laid out at screen size, one line each, naming the
// element by its path below root.
inline std::vector<std::string> LayoutFaults(const engine::GameObject& root, engine::Vector2 screen) {
    constexpr float kEdgeMargin = 4;  // canvas units
    const engine::Canvas* canvas = engine::Canvas::RootOf(root);
    const float margin = kEdgeMargin * (canvas ? canvas->scaleFactor() : 1) - 0.5f;  // pixels, rounding forgiven
    const engine::Rect screenRect{0, 0, screen.x, screen.y};
    const std::vector<DrawnElement> elements = Drawn(root);
    std::vector<std::string> faults;
    for (const DrawnElement& element : elements) {
        const engine::Rect& r = element.rect;
        const bool backdrop = r.xMin() <= 0 && r.yMin() <= 0 && r.xMax() >= screen.x && r.yMax() >= screen.y;
        const bool inside = r.xMin() >= margin && r.yMin() >= margin && r.xMax() <= screen.x - margin &&
                            r.yMax() <= screen.y - margin;
        if (!backdrop && !inside) {
            faults.push_back(element.path + " leaves or touches the edge of the screen " + RectText(screenRect) + ": " +
                             RectText(r));
        }
        if (element.label) {
            const size_t shown = LaidOut(*element.label).glyphs.size();
            const int expected = VisibleCharacters(element.label->text());
            if (static_cast<int>(shown) < expected) {
                faults.push_back(element.path + " is cut: it shows " + std::to_string(shown) + " of the " +
                                 std::to_string(expected) + " characters of \"" + element.label->text() + "\"");
            }
        }
    }
    for (size_t i = 0; i < elements.size(); ++i) {
        for (size_t j = i + 1; j < elements.size(); ++j) {
            const DrawnElement& a = elements[i];
            const DrawnElement& b = elements[j];
            if (!a.label || !b.label || a.branch != b.branch || a.label->text() == b.label->text()) continue;
            const engine::Rect common = a.rect.Intersect(b.rect);
            if (common.width > 1 && common.height > 1) {
                faults.push_back(a.path + " and " + b.path + " overlap: " + RectText(a.rect) + " and " +
                                 RectText(b.rect));
            }
        }
    }
    return faults;
}

}  // namespace uitest
