/*
 * Generates sprites from signed distance functions, in white with the shape in the alpha channel
 * so that a tint can colour them. The makers check their measures, build a distance function and
 * hand it to Paint, which runs Coverage over the pixels the first time a shape and size are asked
 * for and copies the stored result after that. MakeShapeSprite picks a maker from a JSON
 * description. A size below 1 or a malformed description throws std::invalid_argument before
 * anything is drawn.
 */
#include "engine/ui/sprite_shapes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <map>
#include <mutex>
#include <numbers>
#include <stdexcept>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {
namespace {

// Signed distance to the shape's edge, negative inside, in pixels.
using Distance = std::function<float(Vector2)>;

std::vector<Rgba8> Coverage(int width, int height, const Distance& distance) {
    std::vector<Rgba8> pixels(static_cast<size_t>(width) * static_cast<size_t>(height));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const float d = distance({static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f});
            // A ramp one pixel wide smooths the edge: a pixel centre half a pixel inside (d =
            // -0.5) is opaque, one half a pixel outside is clear, and one right on the edge gets
            // 0.5, stored as alpha 128.
            const float coverage = std::clamp(0.5f - d, 0.0f, 1.0f);
            pixels[static_cast<size_t>(y * width + x)] = {255, 255, 255, static_cast<uint8_t>(std::lround(coverage * 255))};
        }
    }
    return pixels;
}

// Each shape is drawn once per size for the whole run (a new resource root loads the
// sprites again) and every texture of it starts from a copy of those pixels: a texture
// may be drawn on afterwards, so none is shared. `shape` names the shape and every
// measure it is drawn from.
std::shared_ptr<UiTexture> Paint(const std::string& name, const std::string& shape, int width, int height,
                                 const Distance& distance) {
    static std::mutex mutex;
    static std::map<std::string, std::vector<Rgba8>, std::less<>> drawn;
    auto texture = std::make_shared<UiTexture>(name, width, height);
    std::vector<Rgba8> pixels;
    {
        // Held through the drawing too, so threads asking for the same shape draw it once and none
        // reads the map while another inserts.
        const std::lock_guard lock(mutex);
        auto it = drawn.find(shape);
        // Coverage runs only on a miss. Two different shapes under one key would both get the
        // pixels of the first.
        if (it == drawn.end()) it = drawn.emplace(shape, Coverage(width, height, distance)).first;
        pixels = it->second;
    }
    texture->SetPixels(std::move(pixels));
    return texture;
}

std::string Measures(const char* shape, std::initializer_list<int> measures) {
    std::string key = shape;
    // The space keeps measures apart: 1, 23 and 12, 3 would otherwise make the same key. A circle
    // of size 32 becomes "circle 32".
    for (int measure : measures) key += ' ' + std::to_string(measure);
    return key;
}

void CheckSize(int size, const char* what) {
    if (size < 1) throw std::invalid_argument(std::string(what) + ": a shape needs a size of at least 1 pixel");
}

float SegmentDistance(Vector2 p, Vector2 a, Vector2 b) {
    const Vector2 ab = b - a;
    // Projects p onto the line and clamps to the segment's ends. For p (5, 4), a (0, 0) and b (2,
    // 0), t is 10 / 4, clamped to 1, so the distance is taken to b and is 5. The ends must differ,
    // or this divides by zero.
    const float t = std::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.0f, 1.0f);
    return glm::length(p - (a + ab * t));
}

// Distance to a closed polygon, negative inside (even-odd rule).
float PolygonDistance(Vector2 p, const std::vector<Vector2>& points) {
    float nearest = 1e9f;
    bool inside = false;
    // j trails i and starts at the last point, so the closing edge is included.
    for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
        nearest = std::min(nearest, SegmentDistance(p, points[j], points[i]));
        // Counts the edges crossed by a ray from p towards +x; an odd count means inside.
        // Comparing with > on both ends counts a shared corner once and skips horizontal edges,
        // which would divide by zero on the next line.
        if ((points[i].y > p.y) != (points[j].y > p.y) &&
            p.x < (points[j].x - points[i].x) * (p.y - points[i].y) / (points[j].y - points[i].y) + points[i].x) {
            inside = !inside;
        }
    }
    return inside ? -nearest : nearest;
}

Distance IconDistance(IconShape shape, float s) {
    const float stroke = s * 0.07f;
    switch (shape) {
        case IconShape::Check:
            return [s, stroke](Vector2 p) {
                const Vector2 a{s * 0.2f, s * 0.52f}, b{s * 0.42f, s * 0.3f}, c{s * 0.8f, s * 0.72f};
                return std::min(SegmentDistance(p, a, b), SegmentDistance(p, b, c)) - stroke;
            };
        case IconShape::Cross:
            return [s, stroke](Vector2 p) {
                const float lo = s * 0.22f, hi = s * 0.78f;
                return std::min(SegmentDistance(p, {lo, lo}, {hi, hi}), SegmentDistance(p, {lo, hi}, {hi, lo})) - stroke;
            };
        case IconShape::Arrow: {
            const std::vector<Vector2> outline{{s * 0.15f, s * 0.4f}, {s * 0.55f, s * 0.4f}, {s * 0.55f, s * 0.2f},
                                               {s * 0.88f, s * 0.5f}, {s * 0.55f, s * 0.8f}, {s * 0.55f, s * 0.6f},
                                               {s * 0.15f, s * 0.6f}};
            // The outline is captured by value because the function runs after this one has
            // returned.
            return [outline](Vector2 p) { return PolygonDistance(p, outline); };
        }
        case IconShape::Star: {
            std::vector<Vector2> outline;
            for (int i = 0; i < 10; ++i) {
                // Even points are the tips and odd ones the notches, 36 degrees apart from
                // straight along +y. At size 100 the first tip is (50, 96) and the next notch
                // about (38.8, 65.4).
                const float radius = (i % 2 == 0 ? 0.46f : 0.19f) * s;
                const float angle = std::numbers::pi_v<float> / 2 + static_cast<float>(i) * std::numbers::pi_v<float> / 5;
                outline.push_back(Vector2(s * 0.5f, s * 0.5f) + radius * Vector2(std::cos(angle), std::sin(angle)));
            }
            return [outline](Vector2 p) { return PolygonDistance(p, outline); };
        }
    }
    // A value outside the enum's cases gets distance 1 everywhere, which Coverage turns into a
    // fully transparent sprite.
    return [](Vector2) { return 1.0f; };
}

int IntField(const nlohmann::json& json, const char* key) {
    if (!json.contains(key)) throw std::invalid_argument(std::string("the shape needs \"") + key + "\"");
    const nlohmann::json& value = json.at(key);
    // A number written as 12.0 is a float to the JSON library and is refused too.
    if (!value.is_number_integer()) throw std::invalid_argument(std::string("\"") + key + "\" must be a whole number");
    return value.get<int>();
}

}  // namespace

std::unique_ptr<Sprite> MakeRoundedRectSprite(std::string name, int width, int height, int radius) {
    CheckSize(width, "width");
    CheckSize(height, "height");
    // The corners may meet but not overlap: a 20x10 rectangle takes a radius of up to 5.
    if (radius < 0 || 2 * radius > std::min(width, height)) {
        throw std::invalid_argument("radius: " + std::to_string(radius) + " does not fit a " + std::to_string(width) +
                                    "x" + std::to_string(height) + " rectangle");
    }
    const Vector2 half{static_cast<float>(width) * 0.5f, static_cast<float>(height) * 0.5f};
    const auto r = static_cast<float>(radius);
    auto texture = Paint(name, Measures("roundedRect", {width, height, radius}), width, height, [half, r](Vector2 p) {
        // Folds p into one quarter and measures from the centre of its corner arc. For 20x10 with
        // radius 4, p (19.5, 9.5) gives q (3.5, 3.5) and a distance of about 0.95, outside; the
        // middle gives q (-6, -1) and -5, its depth below the nearest edge.
        const Vector2 q = glm::abs(p - half) - half + Vector2(r, r);
        return glm::length(glm::max(q, Vector2(0, 0))) + std::min(std::max(q.x, q.y), 0.0f) - r;
    });
    // The borders equal the radius, so slicing keeps the round corners unscaled.
    return std::make_unique<Sprite>(std::move(name), std::move(texture), Vector4(r, r, r, r));
}

std::unique_ptr<Sprite> MakeCircleSprite(std::string name, int size) {
    CheckSize(size, "size");
    const float half = static_cast<float>(size) * 0.5f;
    auto texture = Paint(name, Measures("circle", {size}), size, size,
                         [half](Vector2 p) { return glm::length(p - Vector2(half, half)) - half; });
    return std::make_unique<Sprite>(std::move(name), std::move(texture));
}

std::unique_ptr<Sprite> MakeIconSprite(std::string name, IconShape shape, int size) {
    CheckSize(size, "size");
    auto texture = Paint(name, Measures("icon", {static_cast<int>(shape), size}), size, size,
                         IconDistance(shape, static_cast<float>(size)));
    return std::make_unique<Sprite>(std::move(name), std::move(texture));
}

std::unique_ptr<Sprite> MakeShapeSprite(const std::string& name, const std::string& description) {
    // With exceptions turned off, a syntax error gives a discarded value, and the check below
    // reports it as std::invalid_argument like other bad input.
    const nlohmann::json json = nlohmann::json::parse(description, nullptr, false);
    if (json.is_discarded() || !json.is_object()) throw std::invalid_argument("the shape is not a JSON object");
    if (!json.contains("shape") || !json.at("shape").is_string()) {
        throw std::invalid_argument("the shape needs \"shape\": one of roundedRect, circle, check, cross, arrow, star");
    }
    const std::string shape = json.at("shape").get<std::string>();
    if (shape == "roundedRect") {
        // C++ does not fix the order in which arguments are evaluated, so when several fields are
        // missing, any one of them may be named in the error.
        return MakeRoundedRectSprite(name, IntField(json, "width"), IntField(json, "height"), IntField(json, "radius"));
    }
    if (shape == "circle") return MakeCircleSprite(name, IntField(json, "size"));
    static const std::array<std::pair<const char*, IconShape>, 4> icons{
        {{"check", IconShape::Check}, {"cross", IconShape::Cross}, {"arrow", IconShape::Arrow}, {"star", IconShape::Star}}};
    for (const auto& [iconName, icon] : icons) {
        if (shape == iconName) return MakeIconSprite(name, icon, IntField(json, "size"));
    }
    throw std::invalid_argument("unknown shape \"" + shape + "\" (expected roundedRect, circle, check, cross, arrow or star)");
}

}  // namespace engine
