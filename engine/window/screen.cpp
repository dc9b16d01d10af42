#include "engine/window/screen.h"

#include <stdexcept>
#include <string>

namespace engine {
namespace {
// The game is a portrait phone game: this is the shape it is laid out for.
int g_width = 540;
int g_height = 960;
}  // namespace

int Screen::width() { return g_width; }
int Screen::height() { return g_height; }

void Screen::SetSize(int width, int height) {
    if (width <= 0 || height <= 0) {
        throw std::invalid_argument("Screen size must be positive, got " + std::to_string(width) + "x" +
                                    std::to_string(height) + ".");
    }
    g_width = width;
    g_height = height;
}

}  // namespace engine
