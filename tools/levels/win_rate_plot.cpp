/*
 * Draws the win rate table as a line chart and returns it as an image. Shapes and text are first
 * gathered in a draw list through Sketch, in the order they are to be painted: the frame, then the
 * curves over it. The list is then rasterized onto a canvas and copied row by row into the result.
 * Text uses the default font, which the caller has to set beforehand.
 */
#include "levels/win_rate_plot.h"

#include <cmath>
#include <numbers>
#include <string>

#include "engine/ui/draw_list.h"
#include "engine/ui/font.h"
#include "engine/ui/software_rasterizer.h"
#include "engine/ui/text_layout.h"
#include "engine/ui/ui_texture.h"
#include "levels/catalogue.h"

namespace game::levels {
namespace {

using engine::Color;
using engine::Rect;
using engine::Vector2;

// The chart's frame inside the picture, pixels from the bottom left.
constexpr float kLeft = 90;
// With a picture of 960 by 540, the frame runs from x 90 to 920 and from y 80 to 460, leaving
// margins for the percentages, level numbers, title and legend.
constexpr float kRight = kPlotWidth - 40;
constexpr float kBottom = 80;
constexpr float kTop = kPlotHeight - 80;
// The first profile's curve is the widest and each later one, drawn over it, narrower,
// so where two curves meet both still show.
constexpr float kCurveWidth = 3;
constexpr float kPointRadius = 5;
// Added once for each profile still to be drawn, to line width and dot radius alike. With two
// profiles the first gets width 5.5 and radius 7.5, the second 3 and 5.
constexpr float kWiderPerProfile = 2.5f;
constexpr int kPointSides = 20;
constexpr int kLabelSize = 18;
constexpr int kTitleSize = 24;

const Color kBackground{1, 1, 1, 1};
const Color kInk{0.15f, 0.15f, 0.18f, 1};
const Color kGrid{0.86f, 0.87f, 0.9f, 1};
const Color kTutorialBand{0.93f, 0.96f, 1, 1};
// One colour per profile, in the table's order; more profiles than colours reuse them.
const Color kCurveColours[] = {{0.93f, 0.45f, 0.1f, 1}, {0.16f, 0.4f, 0.8f, 1}, {0.3f, 0.65f, 0.3f, 1}};

Color CurveColour(size_t profile) { return kCurveColours[profile % std::size(kCurveColours)]; }

// A drawing surface over one draw list, origin bottom left, pixels.
class Sketch {
public:
    // out_ is built on list_, so list_ has to stay declared before it: members are initialised in
    // the order of declaration.
    Sketch() : out_(list_, engine::Matrix4(1.0f), {1, 1, 1, 1}, 1, false, {}) {}

    void Box(const Rect& box, Color color) { out_.AddQuad(engine::WhiteTexture(), box, {0, 0, 1, 1}, color); }

    void Line(Vector2 from, Vector2 to, float width, Color color) {
        const Vector2 along = to - from;
        const float length = std::hypot(along.x, along.y);
        // Two equal points have no direction, and the division by length below would fail.
        if (length <= 0) return;
        // Turning the direction by 90 degrees and scaling it to half the width gives the offset to
        // either edge. From (0, 0) to (10, 0) with width 4, side is (0, 2), so the corners lie 2
        // pixels above and below the line.
        const Vector2 side = Vector2{-along.y, along.x} * (width * 0.5f / length);
        out_.AddPolygon(engine::WhiteTexture(),
                        {Point(from - side), Point(from + side), Point(to + side), Point(to - side)}, color);
    }

    void Dot(Vector2 centre, float radius, Color color) {
        std::vector<engine::UiGeometry::Point> rim;
        // The circle is approximated by a polygon of 20 corners, 18 degrees apart.
        for (int i = 0; i < kPointSides; ++i) {
            const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / kPointSides;
            rim.push_back(Point(centre + Vector2{std::cos(angle), std::sin(angle)} * radius));
        }
        out_.AddPolygon(engine::WhiteTexture(), rim, color);
    }

    // Text placed in box by anchor.
    void Write(const std::string& text, const Rect& box, engine::TextAnchor anchor, int size, Color color) {
        engine::Font& font = engine::Font::Default();
        engine::TextSettings settings;
        settings.fontSize = size;
        settings.alignment = anchor;
        // With wrapping and vertical truncation off, the box serves to place the text and not to
        // cut it.
        settings.wrap = false;
        settings.truncateVertically = false;
        const engine::TextLayout layout = engine::LayOutText(font, text, box, settings);
        for (const engine::PlacedGlyph& glyph : layout.glyphs) {
            // A glyph names the font page that holds its picture, so one text may draw from
            // several textures.
            out_.AddQuad(*font.pages()[static_cast<size_t>(glyph.page)], glyph.quad, glyph.uv, color);
        }
    }

    const engine::CanvasDrawList& list() const { return list_; }

private:
    // Each corner uses the same texture coordinate, the middle of the white texture, so shapes are
    // filled evenly with their colour.
    static engine::UiGeometry::Point Point(Vector2 position) { return {position, {0.5f, 0.5f}}; }

    engine::CanvasDrawList list_;
    engine::UiGeometry out_;
};

// Where a level's column and a win rate sit in the frame.
float LevelX(size_t index, size_t count) {
    // Covers the empty table too, which would otherwise divide by zero; a single level sits in the
    // middle at 505.
    if (count <= 1) return (kLeft + kRight) * 0.5f;
    // Each level gets an equal column and its point sits at the column's centre. With 10 levels a
    // column is 83 pixels wide, so the first point is at 131.5 and the last at 878.5.
    const float step = (kRight - kLeft) / static_cast<float>(count);
    return kLeft + step * (static_cast<float>(index) + 0.5f);
}

// The rate is a share from 0 to 1, not a percentage: 0.5 lands at 80 + 0.5 * 380 = 270.
float RateY(double rate) { return kBottom + static_cast<float>(rate) * (kTop - kBottom); }

void DrawFrame(Sketch& sketch, const WinRateTable& table) {
    const size_t count = table.rows.size();
    const float step = count > 0 ? (kRight - kLeft) / static_cast<float>(count) : 0;
    // The bands come first so that grid lines, axes and curves are painted over them. Each fills
    // its level's whole column, so neighbouring tutorial levels form one continuous band.
    for (size_t i = 0; i < count; ++i) {
        if (table.rows[i].level.Type() != EnumLevelType::TUTORIAL) continue;
        const float x = LevelX(i, count);
        sketch.Box({x - step * 0.5f, kBottom, step, kTop - kBottom}, kTutorialBand);
    }
    for (int percent = 0; percent <= 100; percent += 25) {
        // Dividing by 100.0 keeps the fraction; integer division would put every line below 100%
        // at the bottom.
        const float y = RateY(percent / 100.0);
        sketch.Line({kLeft, y}, {kRight, y}, 1, kGrid);
        sketch.Write(std::to_string(percent) + "%", {0, y - 15, kLeft - 12, 30}, engine::TextAnchor::MiddleRight,
                     kLabelSize, kInk);
    }
    sketch.Line({kLeft, kBottom}, {kRight, kBottom}, 2, kInk);
    sketch.Line({kLeft, kBottom}, {kLeft, kTop}, 2, kInk);
    for (size_t i = 0; i < count; ++i) {
        const float x = LevelX(i, count);
        sketch.Line({x, kBottom - 6}, {x, kBottom}, 2, kInk);
        sketch.Write(std::to_string(table.rows[i].level.ID()), {x - 30, kBottom - 40, 60, 30},
                     engine::TextAnchor::MiddleCenter, kLabelSize, kInk);
    }
    sketch.Write("level (shaded: tutorial)", {kLeft, 8, kRight - kLeft, 30}, engine::TextAnchor::MiddleCenter,
                 kLabelSize, kInk);
    sketch.Write("Win rate by level, " + std::to_string(table.seeds) + " seeds", {kLeft, kTop + 40, kRight - kLeft, 36},
                 engine::TextAnchor::MiddleLeft, kTitleSize, kInk);
}

void DrawCurves(Sketch& sketch, const WinRateTable& table) {
    const size_t count = table.rows.size();
    for (size_t profile = 0; profile < table.profiles.size(); ++profile) {
        const Color colour = CurveColour(profile);
        // Sizes count down from the first profile, so the last one drawn gets no extra width.
        const float wider = kWiderPerProfile * static_cast<float>(table.profiles.size() - 1 - profile);
        const float width = kCurveWidth + wider;
        const float radius = kPointRadius + wider;
        std::vector<Vector2> points;
        for (size_t i = 0; i < count; ++i) {
            // Each row needs a win count for every profile, in the order of table.profiles. Rate
            // gives 0 for a table without seeds.
            points.push_back({LevelX(i, count), RateY(table.Rate(table.rows[i].wins[profile]))});
        }
        // Starting at 1 pairs each point with the one before it, so a single level draws a dot and
        // no line. The dots follow the lines and cover their joints.
        for (size_t i = 1; i < points.size(); ++i) sketch.Line(points[i - 1], points[i], width, colour);
        for (const Vector2& point : points) sketch.Dot(point, radius, colour);
        // The legend, top right, one entry per profile.
        const float y = kTop + 52 - static_cast<float>(profile) * 26;
        const float x = kRight - 150;
        sketch.Line({x, y}, {x + 30, y}, width, colour);
        sketch.Dot({x + 15, y}, radius, colour);
        sketch.Write(BotProfileName(table.profiles[profile]), {x + 40, y - 13, 110, 26}, engine::TextAnchor::MiddleLeft,
                     kLabelSize, kInk);
    }
}

}  // namespace

engine::RgbaImage DrawWinRatePlot(const WinRateTable& table) {
    Sketch sketch;
    DrawFrame(sketch, table);
    DrawCurves(sketch, table);
    engine::UiTexture canvas("win rate plot", kPlotWidth, kPlotHeight,
                             {static_cast<uint8_t>(kBackground.r * 255), static_cast<uint8_t>(kBackground.g * 255),
                              static_cast<uint8_t>(kBackground.b * 255), 255});
    engine::Rasterize(sketch.list(), canvas);

    // The texture's rows run bottom-up, a picture's top-down.
    engine::RgbaImage image{kPlotWidth, kPlotHeight, std::vector<uint8_t>(kPlotWidth * kPlotHeight * 4)};
    for (int y = 0; y < kPlotHeight; ++y) {
        for (int x = 0; x < kPlotWidth; ++x) {
            // Picture row 0 is read from canvas row 539, and row 539 from canvas row 0.
            const engine::Rgba8 pixel = canvas.GetPixel(x, kPlotHeight - 1 - y);
            const size_t at = (static_cast<size_t>(y) * kPlotWidth + static_cast<size_t>(x)) * 4;
            image.rgba[at] = pixel.r;
            image.rgba[at + 1] = pixel.g;
            image.rgba[at + 2] = pixel.b;
            image.rgba[at + 3] = pixel.a;
        }
    }
    return image;
}

}  // namespace game::levels
